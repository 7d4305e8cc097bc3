/*
 * Ties places on the board to the match's slots and lights up those where the shown player can
 * act. BSlot::OnFrame asks the zone's own Refresh whether to light and eases the alpha towards the
 * answer. A BoardSlot stands for one slot, a BoardSlotGroup packs the cards of several into a
 * centred row, and a BoardSlotPlayer makes a player a target and plays ability effects on him.
 * Dragged card, selected card and pending ability are read afresh each time, so no zone has to be
 * told of a change.
 */
#include "board/board_slot.h"

#include "audio/audio_tool.h"
#include "base/log.h"
#include "board/board_card.h"
#include "board/hand_card.h"
#include "board/player_controls.h"
#include "board/shown_match.h"
#include "fx/fx_tool.h"
#include "hud/game_ui.h"

namespace DravikEngine::Client {
namespace {

constexpr float kHighlightSpeed = 2;
// Both searches start from such a limit, and what lies at or beyond it is not found.
constexpr float kFarthestZone = 999;
constexpr float kFarthestGroupSlot = 99;

// What the shown player holds, in his own turn.
const Card* DraggedCard() {
  // Null outside the shown player's turn, so a card picked up early lights nothing.
  const HandCard* view = HandCard::GetDrag();
  return view && GameClient::Get()->IsYourTurn() ? view->GetCard() : nullptr;
}

const Card* SelectedCard() {
  const BoardCard* view = PlayerControls::Get()->GetSelected();
  return view && GameClient::Get()->IsYourTurn() ? view->GetCard() : nullptr;
}

Card* CardOn(Slot slot) {
  const Game* game = GameClient::Get()->GetGameData();
  return game ? game->GetSlotCard(slot) : nullptr;
}

}  // namespace

BSlot* BSlot::Get(Slot slot) {
  for (BSlot* zone : GetAll()) {
    if (zone->HasSlot(slot)) return zone;
  }
  return nullptr;
}

BSlot* BSlot::GetNearest(Vec2 wpos) {
  BSlot* nearest = nullptr;
  float least = kFarthestZone;
  for (BSlot* zone : GetAll()) {
    const float distance = Distance(zone->WorldPosition(), wpos);
    // Zones may overlap: of those that contain the point, the one with the nearest centre wins.
    if (!zone->IsInside(wpos) || distance >= least) continue;
    least = distance;
    nearest = zone;
  }
  return nearest;
}

Card* BSlot::GetSlotCard(Vec2 wpos) const { return CardOn(GetSlot(wpos)); }

void BSlot::OnCreate() {
  Enlist();
  // The alpha set in the layout becomes the fully lit level, so it must be read before it is
  // zeroed.
  start_alpha = render->Alpha();
  render->SetAlpha(0);
}

void BSlot::OnFrame() {
  // Works towards the answer of the previous frame. With a start_alpha of 0.5, lighting up takes
  // 0.5 / 2 = a quarter of a second.
  current_alpha = MoveTowards(current_alpha, target_alpha * start_alpha, kHighlightSpeed * Time::Delta());
  render->SetAlpha(current_alpha);
  if (const Game* game = ReadyGame()) target_alpha = Refresh(*game) ? 1 : 0;
}

Slot BSlot::MapSlot(BoardSlotType type, int x, int y) {
  const GameClient& client = *GameClient::Get();
  const bool flipped = client.GetPlayerID() % 2 == 1;
  switch (type) {
    case PlayerSelf: return {x, y, client.GetPlayerID()};
    case PlayerOpponent: return {x, y, client.GetOpponentPlayerID()};
    // Mirrors x within its bounds for players with an odd id: were they 1 and 5, an x of 2 would
    // become 5 + 1 - 2 = 4.
    case FlipX: return {flipped ? Slot::x_max + Slot::x_min - x : x, y, 0};
    case FlipY: return {x, flipped ? Slot::y_max + Slot::y_min - y : y, 0};
    default: return {x, y, 0};
  }
}

void BSlot::CheckBounds(int min_x, int max_x, int y) {
  if (Slot(min_x, y, 0).IsValid() && Slot(max_x, y, 0).IsValid()) return;
  Log::Error("A board slot's x and y must lie within the slot bounds: x {} to {}, y {} to {}", Slot::x_min, Slot::x_max,
             Slot::y_min, Slot::y_max);
}

bool BoardSlot::Refresh(const Game& game) {
  set_collider(!game.IsCardOnSlot(GetSlot()));
  return TakesHandCard(game) || TakesAbility(game) || TakesBoardCard(game);
}

bool BoardSlot::TakesHandCard(const Game& game) const {
  const Card* card = DraggedCard();
  // A card that neither goes on the board nor needs a target lights no slot, even when it can be
  // played.
  return card && (card->Data()->IsBoardCard() || card->Data()->IsRequireTarget()) && game.CanPlayCard(card, GetSlot());
}

bool BoardSlot::TakesAbility(const Game& game) const {
  const auto pending = GetPendingAbility(game);
  if (!pending) return false;
  const Card* occupant = game.GetSlotCard(GetSlot());
  // An occupied slot stands for its card, so the ability's rule for cards decides, and the rule
  // for slots applies to empty ones.
  return occupant ? pending->ability->CanTarget(game, pending->caster, occupant)
                  : pending->ability->CanTarget(game, pending->caster, GetSlot());
}

bool BoardSlot::TakesBoardCard(const Game& game) const {
  const Card* card = SelectedCard();
  if (!card) return false;
  const Card* occupant = game.GetSlotCard(GetSlot());
  // A selected card attacks what stands in the slot, or moves there if it is empty.
  return occupant ? game.CanAttackTarget(card, occupant) : game.CanMoveCard(card, GetSlot());
}

void BoardSlot::OnPointerDown() {
  const Game* game = ReadyGame();
  if (!game || UI::GameUI::IsOverUI()) return;
  if (IsTargetMode(*game) && !game->IsCardOnSlot(GetSlot())) GameClient::Get()->SelectSlot(GetSlot());
}

void BoardSlotGroup::OnBegin() {
  CheckBounds(min_x, max_x, y);
  GameClient::Get()->onConnectGame.Subscribe(*this, &BoardSlotGroup::OnConnect);
  set_collider(false);
}

// After a reconnection the cards are still standing, so a slot that was here before keeps its place.
void BoardSlotGroup::OnConnect() {
  // Recorded here, or Refresh would rebuild the list in every frame.
  seat_ = ShownSeat();
  const std::vector<GroupSlot> before = std::exchange(group_slots, {});
  for (const Slot slot : Slot::GetAll()) {
    if (!IsInGroup(slot)) continue;
    // A kept entry brings its timer and position along, while a new one starts at the group's
    // centre.
    const auto kept = std::ranges::find(before, slot, &GroupSlot::slot);
    group_slots.push_back(kept != before.end() ? *kept : GroupSlot{slot, WorldPosition()});
  }
}

bool BoardSlotGroup::Refresh(const Game& game) {
  if (seat_ != ShownSeat()) OnConnect();  // An observer has changed sides.

  // The timer runs from 0 to 1 in reduce_delay seconds while a card is there, and back once it has
  // left. With a delay of 0.5, a frame of 0.1 seconds moves it by 0.2. The delay must be above
  // zero.
  const float step = Time::Delta() / reduce_delay;
  for (GroupSlot& entry : group_slots)
    entry.timer = Clamp01(entry.timer + (game.IsCardOnSlot(entry.slot) ? step : -step));
  Pack();

  const Card* card = DraggedCard();
  return card && card->Data()->IsBoardCard() &&
         std::ranges::any_of(group_slots, [&](const GroupSlot& entry) { return game.CanPlayCard(card, entry.slot); });
}

// Every free slot waits at the next place to the right.
void BoardSlotGroup::Pack() {
  nb_occupied = static_cast<int>(std::ranges::count_if(group_slots, &GroupSlot::IsOccupied));
  // Centres the row: three cards at a spacing of 2 stand at -2, 0 and 2 from the middle, and free
  // slots wait at 4. The count must be complete first, since it fixes both the left end and the
  // waiting place.
  const Vec2 first = WorldPosition() - Vec2{spacing * static_cast<float>(nb_occupied - 1) / 2, 0};
  int next = 0;
  for (GroupSlot& entry : group_slots) {
    entry.pos = first + Vec2{spacing * static_cast<float>(entry.IsOccupied() ? next++ : nb_occupied), 0};
  }
}

// A flipped group's ends come out the other way round.
bool BoardSlotGroup::IsInGroup(int slot_x, int slot_y) const {
  const Slot lo = GetSlotMin();
  const Slot hi = GetSlotMax();
  // Sorting the ends lets a range from 5 down to 1 still accept 3.
  return slot_x >= std::min(lo.x, hi.x) && slot_x <= std::max(lo.x, hi.x) && slot_y >= lo.y && slot_y <= hi.y;
}

bool BoardSlotGroup::IsInGroup(int slot_x, int slot_y, int p) const {
  return IsInGroup(slot_x, slot_y) && p >= GetSlotMin().p && p <= GetSlotMax().p;
}

// Measures to the packed positions, not to fixed ones. Free slots share one place, and the strict
// comparison gives a tie to the earliest in the list.
Slot BoardSlotGroup::FindNearest(Vec2 wpos, bool occupied_only) const {
  Slot nearest = Slot::None;
  float least = kFarthestGroupSlot;
  for (const GroupSlot& entry : group_slots) {
    const float distance = Distance(entry.pos, wpos);
    if (distance >= least || (occupied_only && !entry.IsOccupied())) continue;
    least = distance;
    nearest = entry.slot;
  }
  return nearest;
}

Slot BoardSlotGroup::GetEmptySlot(Vec2) const {
  // The point does not matter, as the free slots all wait in the same place.
  const auto found = std::ranges::find_if_not(group_slots, &GroupSlot::IsOccupied);
  return found != group_slots.end() ? found->slot : Slot::None;
}

Card* BoardSlotGroup::GetSlotCard(Vec2 wpos) const {
  const Slot slot = GetSlotOccupied(wpos);
  return slot != Slot::None ? CardOn(slot) : nullptr;
}

Vec2 BoardSlotGroup::GetPosition(Slot slot) const {
  const auto found = std::ranges::find(group_slots, slot, &GroupSlot::slot);
  // A slot outside the group gets the group's centre.
  return found != group_slots.end() ? found->pos : WorldPosition();
}

bool BoardSlotGroup::HasSlot(Slot slot) const { return std::ranges::count(group_slots, slot, &GroupSlot::slot) > 0; }

// Any id but the shown seat's means the opponent's zone.
BoardSlotPlayer* BoardSlotPlayer::Get(int player_id) { return Get(player_id != ShownSeat()); }

Node* BoardSlotPlayer::GetFXSource(const Card& caster) {
  // A card that lives on the board acts from its own view, others from their player's zone.
  if (caster.Data()->IsBoardCard()) return BoardCard::Get(caster.uid);
  return Get(caster.player_id);
}

int BoardSlotPlayer::GetPlayerID() const { return opponent ? GameClient::Get()->GetOpponentPlayerID() : ShownSeat(); }

Player* BoardSlotPlayer::GetPlayer() const {
  return opponent ? GameClient::Get()->GetOpponentPlayer() : GameClient::Get()->GetPlayer();
}

void BoardSlotPlayer::OnCreate() {
  // The override replaces the base version, which enlists the zone and hides its highlight.
  BSlot::OnCreate();
  (opponent ? instance_other : instance_self) = this;
}

void BoardSlotPlayer::OnBegin() {
  GameClient::Get()->onAbilityStart.Subscribe(*this, &BoardSlotPlayer::OnAbilityStart);
  GameClient::Get()->onAbilityTargetPlayer.Subscribe(*this, &BoardSlotPlayer::OnAbilityEffect);
}

bool BoardSlotPlayer::Refresh(const Game& game) {
  const Player* player = GetPlayer();
  // The shown player's own zone does not light up, whatever is pending.
  if (!opponent || !player) return false;

  const Card* attacker = SelectedCard();
  if (attacker && game.IsPlayerActionTurn(game.GetPlayer(ShownSeat())) && game.CanAttackTarget(attacker, player)) {
    return true;
  }
  const Card* spell = DraggedCard();
  if (spell && spell->Data()->IsRequireTargetSpell() && game.IsPlayTargetValid(spell, player)) return true;
  const auto pending = GetPendingAbility(game);
  return pending && pending->ability->AreTargetConditionsMet(game, pending->caster, player);
}

void BoardSlotPlayer::OnPointerDown() {
  const Game* game = ReadyGame();
  if (!game || UI::GameUI::IsUIOpened() || UI::GameUI::IsOverUILayer("UI")) return;
  if (IsTargetMode(*game)) GameClient::Get()->SelectPlayer(GetPlayer());
}

void BoardSlotPlayer::OnAbilityStart(const AbilityData* ability, Card* caster) {
  // Both zones hear of each ability; the one whose player cast it responds, and to spells alone.
  if (!ability || !caster || caster->Data()->type != CardType::Spell || caster->player_id != GetPlayerID()) return;
  FX::FXTool::DoFX(ability->caster_fx, WorldPosition());
  AudioTool::Get()->PlaySFX("fx", ability->cast_audio);
}

void BoardSlotPlayer::OnAbilityEffect(const AbilityData* ability, Card* caster, Player* target) {
  // Here the target picks the zone, so the effect plays on the player who is hit, while the
  // projectile sets out from the caster's side.
  if (!ability || !caster || !target || target->player_id != GetPlayerID()) return;
  FX::FXTool::DoFX(ability->target_fx, WorldPosition());
  FX::FXTool::DoProjectileFX(ability->projectile_fx, GetFXSource(*caster), this, ability->GetDamage());
  AudioTool::Get()->PlaySFX("fx", ability->target_audio);
}

}  // namespace DravikEngine::Client
