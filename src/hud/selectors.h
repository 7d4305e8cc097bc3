// The dialogs in which a player answers an ability's question: a target, one of several options, or a cost. GameUI
// opens them. The dialog that picks a card is in card_selector.h.
#pragma once

#include <optional>

#include "match/data/enums.h"
#include "match/data/id.h"
#include "ui/ui_panel.h"

namespace DravikEngine {
struct AbilityData;
class Card;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class NumberSelector;

class SelectorPanel : public UIPanel, public Listed<SelectorPanel> {
  Q_OBJECT

 public:
  static void HideAll();

  using UIPanel::Show;
  // Either may be null.
  virtual void Show(const AbilityData* ability, const Card* caster) {}
  virtual bool ShouldShow() const { return false; }
  // It has just been answered, and the server's word on that may still be on its way.
  bool IsAnswerUnderWay() const;

  Q_INVOKABLE void OnClickCancel();

 protected:
  void OnCreate() override;

  // The match waits for the shown player to answer a question of that kind.
  static bool IsAsked(SelectorType type);
  // It waits for anybody to.
  static bool IsPending(SelectorType type);
  void HideIfNothingIsAsked();
  void HideAnswered();

 private:
  std::optional<double> answered_at_;
};

// Only a prompt: the target is picked on the board.
class SelectTargetUI : public SelectorPanel, public Singleton<SelectTargetUI> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, desc)

  using UIPanel::Show;
  void Show(const AbilityData* ability, const Card* caster) override;
  bool ShouldShow() const override { return IsAsked(SelectorType::SelectTarget); }

  Q_INVOKABLE void OnClickClose();

 private:
  void OnCreate() override;
  void OnFrame() override;
};

class ChoiceSelectorChoice : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, subtitle)
  DRAVIK_OPTIONAL_LINK(Node, highlight)
  DRAVIK_LINK(Button, button)

  void SetChoice(int index, const AbilityData& ability);
  void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
  void Hide() { SetActive(false); }
  void OnClick() { onClick(choice); }

  Q_INVOKABLE void MouseEnter() { focus = button->IsInteractable(); }
  Q_INVOKABLE void MouseExit() { focus = false; }

  Event<int> onClick;

 private:
  void OnCreate() override { button->onClick.Subscribe(*this, &ChoiceSelectorChoice::OnClick); }
  void OnFrame() override;

  int choice = 0;
  bool focus = false;
};

class ChoiceSelector : public SelectorPanel, public Singleton<ChoiceSelector> {
  Q_OBJECT

 public:
  DRAVIK_LINKS(ChoiceSelectorChoice, choices)

  void Show(const AbilityData* iability, const Card* icaster) override;
  void Show(bool instant = false) override;
  bool ShouldShow() const override { return IsAsked(SelectorType::SelectorChoice); }

  void OnClickChoice(int index);

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void RefreshPanel();

  Uid caster;
  const AbilityData* ability = nullptr;
};

class CostSelector : public SelectorPanel, public Singleton<CostSelector> {
  Q_OBJECT

 public:
  DRAVIK_LINK(NumberSelector, selector)

  void Show(const AbilityData* ability, const Card* icaster) override;
  void Show(bool instant = false) override;
  bool ShouldShow() const override { return IsAsked(SelectorType::SelectorCost); }

  Q_INVOKABLE void OnClickOK();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void RefreshPanel();

  Uid caster;
};

}  // namespace DravikEngine::UI
