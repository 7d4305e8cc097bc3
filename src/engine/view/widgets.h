// Handles: what a behaviour holds of the widgets in its scene. Each goes with the QML type of the same name (src/ui).
// Pictures are paths below the assets folder. A change event is raised whether the user or the code made the change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/view/node.h"

class QVariant;

namespace DravikEngine {

// The handle of an item that is neither a behaviour nor one of the widgets below.
class Widget : public Node, public Owner {
 public:
  explicit Widget(QQuickItem& item) : item_(item) {}

  QQuickItem& Item() const final { return item_; }
  Liveness Alive() const final { return Owner::Alive(); }

 protected:
  QVariant Read(const char* property) const;
  void Write(const char* property, const QVariant& value);
  void OnSignal(const char* signature, std::function<void()> callback);

 private:
  QQuickItem& item_;
};

// Plain text, unless its QML says `markup: true`: then <b>, <i>, <color=...> and <size=...> count, and nothing else.
class Label : public Widget {
 public:
  using Widget::Widget;

  std::string GetText() const;
  void SetText(std::string_view text);
  void SetText(int number) { SetText(std::to_string(number)); }
  // Whether the texts set after it may hold the game's markup.
  void SetMarkup(bool markup);
  Color GetColor() const;
  void SetColor(Color color);
  void SetFontSize(int pixels);

 private:
  std::string markup_;
};

enum class Material { Normal, Grey };

class Picture : public Widget {
 public:
  using Widget::Widget;

  std::string Source() const;
  // An empty path shows nothing.
  void SetSource(std::string_view path);
  // Multiplies the picture's colours.
  Color GetColor() const;
  void SetColor(Color color);
  void SetMaterial(Material material);
  // The dissolve: 1 is whole, 0 is burnt away.
  float NoiseFade() const;
  void SetNoiseFade(float share);
  // The share of it that is drawn, from the left.
  float FillAmount() const;
  void SetFillAmount(float share);
};

class Control : public Widget {
 public:
  using Widget::Widget;

  bool IsInteractable() const;
  void SetInteractable(bool interactable);
};

class Button : public Control {
 public:
  explicit Button(QQuickItem& item);

  std::string GetText() const;
  void SetText(std::string_view text);

  Event<> onClick;
};

class Input : public Control {
 public:
  explicit Input(QQuickItem& item);

  std::string GetText() const;
  void SetText(std::string_view text);
  bool IsFocused() const;
  void Focus();
  void Unfocus();

  Event<const std::string&> onValueChanged;
  // Return was pressed in it.
  Event<> onSubmit;
};

class Toggle : public Control {
 public:
  explicit Toggle(QQuickItem& item);

  bool IsOn() const;
  void SetOn(bool on);

  Event<bool> onValueChanged;
};

class Slider : public Control {
 public:
  explicit Slider(QQuickItem& item);

  float Value() const;
  void SetValue(float value);
  float Min() const;
  float Max() const;
  void SetRange(float min, float max);

  Event<float> onValueChanged;
  Event<> onPress;
  Event<> onRelease;
};

class Dropdown : public Control {
 public:
  explicit Dropdown(QQuickItem& item);

  std::vector<std::string> Options() const;
  void SetOptions(const std::vector<std::string>& options);
  int Value() const;
  // Clamped to the options.
  void SetValue(int index);

  Event<int> onValueChanged;
};

// Its content is as high as what it holds, so nothing needs measuring.
class ScrollList : public Widget {
 public:
  using Widget::Widget;

  // The parent for its rows or cells.
  Node& Content() const;
  void ScrollToTop();
  void ScrollToBottom();
};

// A Qt Quick Grid.
class GridLayout : public Widget {
 public:
  using Widget::Widget;

  int Columns() const;
  Vec2 Spacing() const;
};

class Particles : public Widget {
 public:
  using Widget::Widget;

  bool IsPlaying() const;
  void Play();
  // Those in the air live on.
  void Stop();
};

// Holds QML animations, each named by its objectName.
class TriggerAnimator : public Widget {
 public:
  using Widget::Widget;

  // Runs that animation from its start, and stops the others.
  void SetTrigger(std::string_view name);
};

}  // namespace DravikEngine
