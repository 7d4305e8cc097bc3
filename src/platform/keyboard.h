// The on-screen keyboard of the sign-in form, for browsers on phones, which offer the game none of their own.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

// Collects what is typed, and hands it to an input field.
class KeyBoardGameManager : public Behaviour {
  Q_OBJECT

 public:
  static inline Ref<KeyBoardGameManager> Instance;

  DRAVIK_LINK(Label, textBox)
  DRAVIK_OPTIONAL_LINK(Input, printBox)
  DRAVIK_VALUE(bool, secret, false)  // The field hides its text, and so must the keyboard.

  // Opens the keyboard for that field, on a device that needs it.
  Q_INVOKABLE void SetInputField(QQuickItem* field);
  void OpenFor(Input& field);

  void AddLetter(const std::string& letter);
  void DeleteLetter();
  void SubmitWord();

 protected:
  void OnBegin() override;
};

// A target for keys that stands alone, and prints into a label.
class GameManager : public Behaviour {
  Q_OBJECT

 public:
  static inline Ref<GameManager> Instance;

  DRAVIK_LINK(Label, textBox)
  DRAVIK_LINK(Label, printBox)

 protected:
  void OnBegin() override { Instance = this; }
};

class KeyBoardManager : public Behaviour {
  Q_OBJECT

 public:
  static inline Ref<KeyBoardManager> instance;

  Q_INVOKABLE void Show() {}
  Q_INVOKABLE void Hide() {}

 protected:
  void OnBegin() override { instance = this; }
};

// The colours of every key.
class ColorDataStore : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Color, borderColor)
  DRAVIK_VALUE(Color, fillColor)
  DRAVIK_VALUE(Color, textColor)
  DRAVIK_VALUE(Color, actionTextColor)

  static Color GetKeyboardBorderColor() { return border_; }
  static Color GetKeyboardFillColor() { return fill_; }
  static Color GetKeyboardTextColor() { return text_; }
  static Color GetKeyboardActionTextColor() { return action_text_; }

 protected:
  void OnCreate() override;

 private:
  static inline Color border_, fill_, text_, action_text_;
};

class KeyboardButtonController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Color, containerBorderImage)
  DRAVIK_VALUE(Color, containerFillImage)
  DRAVIK_LINK(Picture, containerIcon)
  DRAVIK_LINK(Label, containerText)
  DRAVIK_LINK(Label, containerActionText)

  void SetContainerBorderColor(Color color) { set_containerBorderImage(color); }
  void SetContainerFillColor(Color color) { set_containerFillImage(color); }
  void SetContainerTextColor(Color color) { containerText->SetColor(color); }
  void SetContainerActionTextColor(Color color);

  Q_INVOKABLE void AddLetter();
  Q_INVOKABLE void DeleteLetter();
  Q_INVOKABLE void SubmitWord();

 protected:
  void OnBegin() override;
};

// Which rows of keys show.
class KeyboardController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, smallAlphaRow1)
  DRAVIK_LINK(Node, smallAlphaRow2)
  DRAVIK_LINK(Node, smallAlphaRow3)
  DRAVIK_LINK(Node, capitalAlphaRow1)
  DRAVIK_LINK(Node, capitalAlphaRow2)
  DRAVIK_LINK(Node, capitalAlphaRow3)
  DRAVIK_LINK(Node, numbers)
  DRAVIK_LINK(Node, splCharsNum1)
  DRAVIK_LINK(Node, splCharsNum2)
  DRAVIK_LINK(Node, splChars1)
  DRAVIK_LINK(Node, splChars2)
  DRAVIK_LINK(Node, actionNumbers)
  DRAVIK_LINK(Node, actionCapitalLetters)
  DRAVIK_LINK(Node, actionSmallLetters)

  Q_INVOKABLE void ShowSmallLetters() { ShowPage(Page::Small); }
  Q_INVOKABLE void ShowCapitalLetters() { ShowPage(Page::Capital); }
  Q_INVOKABLE void ShowSpecialCharsNum() { ShowPage(Page::Punctuation); }
  Q_INVOKABLE void ShowSpecialChars() { ShowPage(Page::Symbols); }

 protected:
  void OnCreate() override { ShowSmallLetters(); }

 private:
  enum class Page { Small, Capital, Punctuation, Symbols };

  void ShowPage(Page page);

  bool isSmallLettersShown = true;
};

}  // namespace DravikEngine
