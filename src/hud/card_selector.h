// A carousel of cards: an ability's possible targets, of which one is picked, or a pile to look through.
#pragma once

#include "hud/selectors.h"

namespace DravikEngine::UI {

class CardUI;

// One view in the carousel. The card is held as a Uid while GetCard returns a pointer, so the card
// has to be looked up again rather than kept.
class CardSelectorCard : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(CardUI, card_ui)

  void SetCard(const Card& shown);
  Card* GetCard() const;
  void SetIndex(int value) { index = value; }
  int GetIndex() const { return index; }
  void SetTargetPos(Vec2 pos) { target_pos = pos; }
  Vec2 GetTargetPos() const { return target_pos; }
  void SetTargetScale(float scale) { target_scale = scale; }
  float GetTargetScale() const { return target_scale; }

 private:
  // Takes the target scale at once, so a scale set before this point is the one the view starts
  // with.
  void OnBegin() override { SetScale(target_scale); }
  void OnFrame() override;

  int index = 0;
  Vec2 target_pos;
  float target_scale = 1;
  Uid card;
};

// One dialog with two uses, told apart by `iability`: set, it offers targets of that ability;
// null, it shows a pile that nobody has to answer.
class CardSelector : public SelectorPanel, public Singleton<CardSelector> {
  Q_OBJECT

 public:
  DRAVIK_TEMPLATE(CardSelectorCard, card_prefab)
  DRAVIK_LINK(Node, content)
  DRAVIK_LINK(Label, title)
  DRAVIK_LINK(Label, subtitle)
  DRAVIK_LINK(Button, select_button)
  DRAVIK_LINK(Label, select_button_text)
  DRAVIK_VALUE(float, card_spacing, 100)
  // For looks.
  DRAVIK_VALUE(int, selection_index, 0)
  DRAVIK_VALUE(int, card_count, 0)

  void Show(const AbilityData* ability, const Card* caster) override;
  // To look through, in the order of their titles.
  void Show(std::vector<Card*> cards, std::string_view heading);
  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  // GameUI closes a panel whose ShouldShow is false while it is visible. A pile answers no
  // question of the match, so `force_show` is what can keep it open.
  bool ShouldShow() const override { return force_show || IsAsked(SelectorType::SelectorCard); }
  // Both tests count: an open pile has no ability, and a hidden dialog answers false whatever
  // `iability` still holds.
  bool IsAbility() const { return IsVisible() && iability; }

  // The index is passed on unchecked. From card 0, Prev asks for -1, and from the last card Next
  // asks for one past the end, so Select has to deal with both.
  Q_INVOKABLE void OnClickNext() { Select(selection_index + 1); }
  Q_INVOKABLE void OnClickPrev() { Select(selection_index - 1); }
  Q_INVOKABLE void OnClickMouseDown();
  Q_INVOKABLE void OnClickMouseUp();
  Q_INVOKABLE void OnClickOK();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void AfterHide() override;

  void Open(const std::vector<Card*>& cards, std::string_view heading, std::string_view explanation);
  void RefreshPanel();
  void RemoveViews();
  void Select(int index);
  void FollowPointer();
  void Aim(CardSelectorCard& view) const;
  Vec2 GetCardPosition(const CardSelectorCard& view) const;

  const AbilityData* iability = nullptr;  // None while it shows a pile.
  std::vector<Uid> card_list;
  std::vector<Ref<CardSelectorCard>> selector_list;
  Vec2 mouse_start;
  int mouse_start_index = 0;
  bool drag = false;
  bool force_show = false;
  float mouse_scroll = 0;
  float timer = 0;
};

}  // namespace DravikEngine::UI
