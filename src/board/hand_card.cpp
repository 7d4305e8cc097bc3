/*
 * HandCardArea compares its views with the shown player's hand in each frame, spawns and removes
 * views to match, and gives each its place in the fan. Each HandCard then glides to that place, or
 * follows the pointer while it is held. Letting go either plays the card through TryPlayCard or
 * sorts the fan by where the cards now lie. PlayCard kills the view at once and notes the card in
 * the area, since the client's copy of the hand may still contain it.
 */
#include "board/hand_card.h"

#include "accounts/authenticator.h"
#include "audio/audio_tool.h"
#include "base/log.h"
#include "board/board_card.h"
#include "board/board_slot.h"
#include "board/game_board.h"
#include "board/player_controls.h"
#include "board/shown_match.h"
#include "hud/game_ui.h"
#include "hud/warning_text.h"
#include "match/data/gameplay_data.h"
#include "ui/card_ui.h"

namespace DravikEngine::Client {
namespace {

// A card that is let go above this share of the screen's height is played.
constexpr float kPlayLine = 0.25f;
constexpr float kPlayedCardGrace = 0.7f;
constexpr float kRefocusDelay = 0.2f;
// How far, in the hand's units, a held card must travel before letting it go can play it. A finger that taps a raised
// card stays well within this, and the raised card may already stand above the play line.
constexpr float kTapSlop = 24;

constexpr Vec2 kDrawnFrom{0, -100};
constexpr Vec2 kRaised{0, 40};
constexpr float kAimingHeight = 150;
constexpr float kAimingSway = 0.1f;
constexpr float kDraggedScale = 0.75f;
constexpr float kScaleSpeed = 5;
constexpr float kTiltPerUnit = 90;

}  // namespace

// Killed views are passed over even while they are still listed, so Get, GetDrag and GetFocus
// never return one.
HandCard* HandCard::FindFirst(const std::function<bool(const HandCard&)>& matches) {
  for (HandCard* view : GetAll()) {
    if (!view->destroyed && matches(*view)) return view;
  }
  return nullptr;
}

HandCard* HandCard::GetDrag() { return FindFirst(&HandCard::IsDrag); }
HandCard* HandCard::GetFocus() { return FindFirst(&HandCard::IsFocus); }

HandCard* HandCard::Get(const Uid& uid) {
  return FindFirst([&](const HandCard& view) { return view.card_uid == uid; });
}

void HandCard::UnselectAll() {
  for (HandCard* view : GetAll()) view->selected = false;
}

void HandCard::OnCreate() {
  Enlist();
  start_scale = Scale();
  card_glow->SetActive(false);
}

// This clears _ismine, so SetCardExtraData has to come after it, as in SpawnNewCard.
void HandCard::SetCard(const Card& card) {
  card_uid = card.uid;
  card_ui->SetCard(&card);
  _ismine = false;
}

void HandCard::SetCardExtraData(bool ismine) {
  _ismine = ismine;
  card_ui->SetCardExtraData(ismine);
}

void HandCard::ShowMyCardLevel(bool shown, int level) {
  if (card_ui->_cardLevel) card_ui->_cardLevel->ShowLevel(shown, level);
}

// May be called again on the same view: RemoveCards can meet one that PlayCard has already killed.
void HandCard::Kill() {
  if (!std::exchange(destroyed, true)) Destroy();
}

Card* HandCard::GetCard() const { return FindMatchCard(card_uid); }

const CardData* HandCard::GetCardData() const {
  const Card* card = GetCard();
  return card ? card->Data() : nullptr;
}

// On mobile a tap raises the card; elsewhere hovering does. Leaving sets the timer to -0.2, so a
// card that is entered again at once rises only when 0.2 seconds have passed since it was left. A
// held card is never in focus.
bool HandCard::IsFocus() const { return !drag && (GameTool::IsMobile() ? selected : focus && focus_timer > 0); }

void HandCard::OnFrame() {
  const Game* game = ReadyGame();
  const Card* card = GetCard();
  if (!game || !card) return;
  focus_timer += Time::Delta();
  Glide();
  Lean();

  card_ui->SetCard(card);
  card_ui->SetCardExtraData(_ismine);
  card_glow->SetActive(IsFocus() || drag);
  if (drag) NoteTravel();
  const Player* owner = game->GetPlayer(card->player_id);
  set_affordable(game->IsPlayerActionTurn(owner) && owner->CanPayMana(card));

  // A tap elsewhere lowers it. A quick tap on the card itself begins and ends between two frames.
  if (!drag && !hovered && Pointer::WasPressed()) selected = false;
}

// Each frame covers a share of the distance that is left, so the movement slows as it arrives: at
// move_speed 10, a frame of 0.02 seconds covers a fifth of it.
void HandCard::Glide() {
  const float delta = Time::Delta();
  const Vec2 place = drag ? GetTargetPosition() : deck_position + (IsFocus() ? kRaised : Vec2());
  SetPosition(Lerp(Position(), place, move_speed * delta));
  SetScale(Lerp(Scale(), start_scale * (drag ? kDraggedScale : 1), kScaleSpeed * delta));
}

// A dragged card straightens, and tilts the way it is moving.
void HandCard::Lean() {
  const float delta = Time::Delta();
  const Vec2 position = WorldPosition();
  if (drag) {
    // prev_pos trails the card by roughly a second, because it closes only a delta's share of the
    // gap in each frame. The difference is therefore a smoothed measure of recent movement. Going
    // up or down tilts about x, going sideways about y, and the clamp holds both within
    // move_max_rotate.
    const Vec2 push = (position - prev_pos) * (kTiltPerUnit * move_rotate_speed * delta);
    target_rotate = {std::clamp(target_rotate.x + push.y, -move_max_rotate, move_max_rotate),
                     std::clamp(target_rotate.y - push.x, -move_max_rotate, move_max_rotate)};
    current_rotate = Lerp(current_rotate, target_rotate, move_rotate_speed * delta);
  } else {
    // The targets drop to zero at once on release, while shown_tilt_ eases back, so the card does
    // not snap flat.
    target_rotate = current_rotate = {};
  }
  shown_tilt_ = Lerp(shown_tilt_, current_rotate, move_speed * delta);
  SetTilt(shown_tilt_);
  SetRotation(Lerp(Rotation(), drag ? 0 : deck_angle, move_speed * delta));
  prev_pos = Lerp(prev_pos, position, delta);
}

void HandCard::NoteTravel() {
  // Once true it stays true until the next press, so a card dragged out and brought back still
  // counts as dragged. Both points are in the parent's units, as kTapSlop is.
  travelled = travelled || Distance(Parent()->ScreenToLocal(Pointer::Position()), press_pos) > kTapSlop;
}

// A card that needs a target stays near the hand, and the aiming line does the pointing.
Vec2 HandCard::GetTargetPosition() const {
  // The card's data is used without a check for null: OnFrame returns before Glide when the card
  // is not in the match. For an aimed card, a pointer at x = 200 gives a place 20 to the side of
  // its deck position and 150 above it.
  const Vec2 pointer = Parent()->ScreenToLocal(Pointer::Position());
  return GetCardData()->IsRequireTarget() ? deck_position + Vec2{pointer.x * kAimingSway, kAimingHeight} : pointer;
}

void HandCard::OnMouseEnterCard() {
  if (!UI::GameUI::IsUIOpened()) focus = true;
}

void HandCard::OnMouseExitCard() {
  focus = false;
  focus_timer = -kRefocusDelay;
}

void HandCard::OnMouseDownCard() {
  if (UI::GameUI::IsOverUILayer("UI")) return;
  // This clears the pressed card's own flag as well, so selected must be set after it.
  UnselectAll();
  drag = true;
  travelled = false;
  press_pos = Parent()->ScreenToLocal(Pointer::Position());
  selected = true;
  // Otherwise a board card that was still selected would act when the pointer is released.
  PlayerControls::Get()->UnselectAll();
  AudioTool::Get()->PlaySFX("hand_card", AssetData::Get()->hand_card_click_audio);
}

void HandCard::OnMouseUpCard() {
  // Cleared before any return, so that no path leaves the card held.
  const bool held = std::exchange(drag, false);
  if (IsRemoved()) return;  // A card that goes while it is held is let go too.
  // Measured once more here, because a quick flick can begin and end without a frame in between.
  if (held) NoteTravel();
  if (held && travelled && GameCamera::Get()->MouseToPercent(Pointer::Position()).y > kPlayLine) {
    TryPlayCard(GameBoard::Get()->RaycastMouseBoard());
  } else {
    HandCardArea::Get()->SortCards();
  }
}

void HandCard::TryPlayCard(Vec2 board_pos) {
  const GameClient& client = *GameClient::Get();
  if (!client.IsYourTurn()) return UI::WarningText::ShowNotYourTurn();
  const Card* card = GetCard();
  if (!card) return;

  Slot slot = Slot::None;
  if (const BSlot* zone = BSlot::GetNearest(board_pos)) {
    // A card that needs a target takes the slot under the pointer, even an occupied one; others
    // ask the zone for a free slot. With no zone near, a card without a target goes on with
    // Slot::None, and CanPlayCard decides.
    slot = card->Data()->IsRequireTarget() ? zone->GetSlot(board_pos) : zone->GetEmptySlot(board_pos);
    const Card* target = zone->GetSlotCard(board_pos);
    if (target && card->Data()->IsRequireTargetSpell() && target->HasStatus(StatusType::SpellImmunity)) {
      return UI::WarningText::ShowSpellImmune();
    }
  } else if (card->Data()->IsRequireTarget()) {
    // Slot::None is also seat 0's own slot: a spell let go over the bare table would hit that player.
    if (!client.GetPlayer()->CanPayMana(card)) UI::WarningText::ShowNoMana();
    return;
  }
  if (!client.GetPlayer()->CanPayMana(card)) return UI::WarningText::ShowNoMana();
  // On a refusal the view is kept, and glides back to its place in the fan.
  if (client.GetGameData()->CanPlayCard(card, slot, true)) PlayCard(slot);
}

void HandCard::PlayCard(Slot slot) {
  GameClient::Get()->PlayCard(GetCard(), slot);
  // After Kill, HandCard::Get no longer finds this view. Without this note the area would spawn
  // the card again while the client's copy still has it in hand. If it is still there after 0.7
  // seconds, it does get a new view.
  HandCardArea::Get()->last_destroyed = card_uid;
  HandCardArea::Get()->last_destroyed_timer = 0;
  Kill();
  if (GameTool::IsMobile()) BoardCard::UnfocusAll();
}

// The order matters: RemoveCards drops the null references before LayOut follows each one, and
// LayOut gives a card spawned in this frame its place.
void HandCardArea::OnFrame() {
  if (!ReadyGame()) return;
  const Player& player = *GameClient::Get()->GetPlayer();
  last_destroyed_timer += Time::Delta();
  if (_myCardsMytharsList.empty()) CollectAllMyCardsMytharID();

  for (const Card* card : player.cards_hand) {
    if (!HasCard(card->uid)) SpawnNewCard(*card);
  }
  RemoveCards(player);
  LayOut();
  is_dragging = HandCard::GetDrag() != nullptr;
}

void HandCardArea::SpawnNewCard(const Card& card) {
  HandCard* view = card_prefab.Instantiate(*card_area);
  view->SetCard(card);
  // It starts below the fan and glides up to the place that LayOut sets.
  view->SetPosition(kDrawnFrom);
  cards.emplace_back(view);
  const bool ismine = IsMine(card.card_id);
  view->SetCardExtraData(ismine);
  view->ShowMyCardLevel(ismine, card.Data()->CardLevel);
}

void HandCardArea::RemoveCards(const Player& player) {
  // Backwards, so that erasing an entry does not shift those still to be visited.
  for (auto i = std::ssize(cards) - 1; i >= 0; --i) {
    HandCard* view = cards[i];
    if (view && player.GetHandCard(view->GetCardUID())) continue;
    // A view that is already gone cannot tell its card, so the log falls back on the card last
    // played.
    const Card* card = FindMatchCard(view ? view->GetCardUID() : last_destroyed);
    Log::Info("Removing destroyed cards {}", card ? card->Data()->name : "");
    cards.erase(cards.begin() + i);
    if (view) view->Kill();
  }
}

void HandCardArea::LayOut() {
  set_card_count(static_cast<int>(cards.size()));
  for (int i = 0; i < card_count; ++i) {
    // With 5 cards the first has -2.5, which by default gives x = -250, y = -62.5 and an angle of
    // 25: the further from the middle, the lower and the more turned.
    const float from_middle = static_cast<float>(i) - static_cast<float>(card_count) / 2;
    cards[i]->deck_position = {from_middle * card_spacing, -from_middle * from_middle * card_offset_y};
    cards[i]->deck_angle = -from_middle * card_angle;
  }
}

void HandCardArea::SortCards() {
  // The sort reads every view's position, so null references must go first.
  std::erase(cards, nullptr);
  std::ranges::stable_sort(cards, {}, [](const Ref<HandCard>& view) { return view->WorldPosition().x; });
  // Moving each to the end in turn gives the siblings the same order as the fan.
  for (HandCard* view : cards) view->MoveToLastSibling();
}

bool HandCardArea::HasCard(const Uid& uid) const {
  return HandCard::Get(uid) || (uid == last_destroyed && last_destroyed_timer < kPlayedCardGrace);
}

// False for every card until CollectAllMyCardsMytharID has found the user's cards.
bool HandCardArea::IsMine(std::string_view card_id) const {
  return std::ranges::count(_myCardsMytharsList, card_id) > 0;
}

void HandCardArea::CollectAllMyCardsMytharID() {
  const UserDataPtr user = Authenticator::Get() ? Authenticator::Get()->UserData() : nullptr;
  if (!user || user->cards.empty()) return;  // Asked again in the next frame, so nothing is logged.
  Log::Info("CollectAllMyCardsMytharID");
  _myCardsMytharsList.clear();
  for (const UserCardData& card : user->cards) _myCardsMytharsList.push_back(card.tid);
  Log::Info("{}", _myCardsMytharsList.size());
}

}  // namespace DravikEngine::Client
