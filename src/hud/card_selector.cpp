/*
 * Lays cards out in a row around a chosen one, either to answer an ability that asks for a card or
 * just to look through a pile. Both uses go through Open, which stores uids, resets the selection
 * and calls Show, where RefreshPanel builds the views. From then on OnFrame turns drag and wheel
 * into a selection_index, and the views glide to the places that Aim derives from it. iability
 * tells the uses apart: it is null for a pile.
 */
#include "hud/card_selector.h"

#include "hud/seats.h"
#include "hud/warning_text.h"
#include "ui/card_ui.h"

namespace DravikEngine::UI {
namespace {

constexpr float kMoveSpeed = 5;
constexpr float kScaleSpeed = 2;
// The cards beside the chosen one are smaller, pushed aside and raised.
constexpr float kSideScale = 0.5f;
constexpr Vec2 kSideOffset{140, 50};
constexpr float kDragThreshold = 0.1f;
constexpr float kTapSlack = 24;
constexpr float kWheelStep = 0.5f;
// The right click that opened a pile must not close it again.
constexpr float kCloseAfterSeconds = 1;

bool ComesBefore(const Card* a, const Card* b) {
  return QString::fromStdString(a->Data()->title).localeAwareCompare(QString::fromStdString(b->Data()->title)) < 0;
}

}  // namespace

void CardSelectorCard::SetCard(const Card& shown) {
  card = shown.uid;
  card_ui->SetCard(shown.Data(), shown.Variant());
}

Card* CardSelectorCard::GetCard() const { return MatchCard(card); }

void CardSelectorCard::OnFrame() {
  SetPosition(Lerp(Position(), target_pos, kMoveSpeed * Time::Delta()));
  SetScale(Lerp(Scale(), target_scale, kScaleSpeed * Time::Delta()));
}

void CardSelector::OnCreate() {
  SelectorPanel::OnCreate();
  BecomeInstance();
  Hide();
}

void CardSelector::Show(const AbilityData* ability, const Card* caster) {
  iability = ability;
  force_show = false;
  if (!ability || !caster) return Open({}, "", "");
  Open(ability->GetCardTargets(*MatchClient().GetGameData(), caster), ability->title, ability->desc);
}

void CardSelector::Show(std::vector<Card*> cards, std::string_view heading) {
  // GameUI would close it in the same frame, with no word of why.
  if (!MatchClient().IsYourTurn()) return WarningText::ShowNotYourTurn();
  std::ranges::stable_sort(cards, ComesBefore);
  iability = nullptr;
  force_show = true;
  Open(cards, heading, "");
}

void CardSelector::Open(const std::vector<Card*>& cards, std::string_view heading, std::string_view explanation) {
  card_list.clear();
  for (const Card* card : cards) card_list.push_back(card->uid);
  title->SetText(heading);
  subtitle->SetText(explanation);
  // Before Show(), because RefreshPanel places the new views around this index.
  set_selection_index(0);
  timer = 0;
  Show();
}

void CardSelector::Show(bool instant) {
  UIPanel::Show(instant);
  RefreshPanel();
}

void CardSelector::Hide(bool instant) {
  UIPanel::Hide(instant);
  force_show = false;
}

void CardSelector::AfterHide() {
  UIPanel::AfterHide();
  card_list.clear();
  RemoveViews();
}

void CardSelector::RemoveViews() {
  for (CardSelectorCard* view : selector_list) view->Destroy();
  selector_list.clear();
}

void CardSelector::RefreshPanel() {
  RemoveViews();
  drag = false;
  mouse_scroll = 0;
  select_button_text->SetText(iability ? "Select" : "OK");
  select_button->SetActive(iability);

  for (const Uid& uid : card_list) {
    const Card* card = MatchCard(uid);
    // A card that has left the match is skipped. Indexes come from the views built so far, so they
    // stay without gaps and match the places in selector_list.
    if (!card || !card->Data()) continue;
    CardSelectorCard* view = card_prefab.Instantiate(*content);
    view->SetCard(*card);
    view->SetIndex(static_cast<int>(selector_list.size()));
    Aim(*view);
    // Starts at its place, or OnFrame would slide it in from wherever it was created.
    view->SetPosition(view->GetTargetPos());
    view->SetScale(view->GetTargetScale());
    selector_list.emplace_back(view);
  }
  set_card_count(static_cast<int>(selector_list.size()));
}

Vec2 CardSelector::GetCardPosition(const CardSelectorCard& view) const {
  const auto places = static_cast<float>(view.GetIndex() - selection_index);
  // copysign gives zero a sign too, and would push the chosen card 140 aside.
  if (places == 0) return {};
  // Two places to the right gives x = 2 * card_spacing + 140, one to the left -card_spacing - 140.
  return {card_spacing * places + std::copysign(kSideOffset.x, places), kSideOffset.y};
}

void CardSelector::Aim(CardSelectorCard& view) const {
  view.SetTargetPos(GetCardPosition(view));
  view.SetTargetScale(view.GetIndex() == selection_index ? 1 : kSideScale);
}

void CardSelector::OnFrame() {
  SelectorPanel::OnFrame();
  timer += Time::Delta();
  FollowPointer();
  for (CardSelectorCard* view : selector_list) Aim(*view);
  if (iability) return HideIfNothingIsAsked();
  if (Pointer::WasPressed(MouseButton::Right) && timer > kCloseAfterSeconds) Hide();
}

void CardSelector::FollowPointer() {
  const Vec2 moved = content->ScreenToLocal(Pointer::Position()) - mouse_start;
  // Counted from the index at the press, not the current one, so a drag does not add up from frame
  // to frame. Pulling left by 1.1 spacings from index 2 gives 2 - (-1) = 3.
  if (drag && moved.Length() > kDragThreshold) Select(mouse_start_index - RoundToInt(moved.x / card_spacing));

  mouse_scroll -= Pointer::Wheel();
  if (mouse_scroll > kWheelStep) {
    OnClickNext();
    // Keeps the remainder, so that small turns add up: 0.3 twice makes 0.6, which steps once and
    // leaves -0.4, too little to step back.
    mouse_scroll -= 1;
  } else if (mouse_scroll < -kWheelStep) {
    OnClickPrev();
    mouse_scroll += 1;
  }
}

// The max is applied last for the sake of an empty list: with no cards the min gives -1, which
// becomes 0.
void CardSelector::Select(int index) { set_selection_index(std::max(0, std::min(index, card_count - 1))); }

void CardSelector::OnClickMouseDown() {
  mouse_start = content->ScreenToLocal(Pointer::Position());
  mouse_start_index = selection_index;
  drag = true;
}

// A press that went nowhere is a tap, and brings the card under it to the middle.
void CardSelector::OnClickMouseUp() {
  drag = false;
  if (Distance(mouse_start, content->ScreenToLocal(Pointer::Position())) > kTapSlack) return;
  for (const CardSelectorCard* view : selector_list) {
    if (view->ContainsWorldPoint(Pointer::WorldPosition())) Select(view->GetIndex());
  }
}

void CardSelector::OnClickOK() {
  if (!IsVisible()) return;
  if (iability && IsPending(SelectorType::SelectorCard)) {
    // The index is 0 even with no cards, so this guards the access below; the panel then stays
    // open.
    if (selection_index >= card_count) return;
    const Game& game = *MatchClient().GetGameData();
    const Card* card = selector_list[selection_index]->GetCard();
    const Card* caster = game.GetCard(game.selector_caster_uid);
    // Checked again, as the match may have moved on since the cards were listed.
    if (!card || !caster || !iability->AreTargetConditionsMet(game, caster, card)) return;
    MatchClient().SelectCard(card);
  }
  HideAnswered();
}

}  // namespace DravikEngine::UI
