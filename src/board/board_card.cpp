/*
 * Draws one card on the board from its arrival to the end of its death. SetCard gives the view a
 * uid; from then on OnFrame looks the card up in the match, slides the view towards its slot and
 * redraws face, glow, badge and ability buttons from what it finds. Kill sets destroyed and
 * restarts timer, so one clock paces first the arrival and then the dying. Focus and the status
 * bar set a flag or a target alpha, which OnFrame turns into fades.
 */
#include "board/board_card.h"

#include "base/random.h"
#include "base/text.h"
#include "board/board_slot.h"
#include "board/game_board.h"
#include "board/player_controls.h"
#include "board/shown_match.h"
#include "fx/board_card_fx.h"
#include "hud/ability_button.h"
#include "hud/game_ui.h"
#include "ui/card_ui.h"

namespace DravikEngine::Client {
namespace {

// Seconds after it appeared.
constexpr float kFaceAfter = 0.15f;
constexpr float kShadowAfter = 0.4f;
constexpr float kGlowAfter = 1;
// Seconds after it began to die.
constexpr float kFlyHomeAfter = 0.5f;
constexpr float kFaceUntil = 0.8f;
// Has to outlast the two above. A card that returns to its owner flies from 0.5 to 1.3 seconds, at
// most 0.8 * 12 = 9.6 units, with its canvas hidden for the last half second.
constexpr float kGoneAfter = 1.3f;

constexpr float kMoveSpeed = 12;
constexpr float kGlowSpeed = 4;
constexpr float kStatusBarSpeed = 5;
constexpr float kHandDistance = 10;
constexpr float kMostAskew = 1;
constexpr int kDyingOrderDrop = 2;
constexpr Color kStealthTint{0.5f, 0.5f, 0.5f};
constexpr Color kWounded{1, 0.92156863f, 0.015686275f};

// The hue changes at once and the alpha alone is eased, by 4 a second: a full glow takes a quarter
// of a second to come or go.
void EaseGlow(Picture& glow, Color color, bool lit) {
  glow.SetColor(color.WithAlpha(MoveTowards(glow.GetColor().a, lit ? color.a : 0, kGlowSpeed * Time::Delta())));
}

void AddEntry(std::vector<std::string>& entries, const auto* data, int amount) {
  if (!data || data->title.empty()) return;
  entries.push_back(amount > 1 ? data->title + " " + std::to_string(amount) : data->title);
}

}  // namespace

void BoardCardEquip::SetEquip(const Card* card) {
  if (!card) return Hide();
  equip = card->uid;
  equip_sprite->SetSource(card->Data()->art_board);
  equip_hp->SetText(card->GetHP());
  SetActive(true);
}

void BoardCardEquip::Hide() {
  equip = {};
  focus = false;
  SetActive(false);
}

Card* BoardCardEquip::GetCard() const { return FindMatchCard(equip); }

void BoardCardEquip::OnFrame() {
  const Card* card = GetCard();
  if (!card) return;
  // The glow uses the focus from before this test, so it may trail the pointer by a frame, while
  // IsFocus already gives the new answer.
  const bool was_focus = std::exchange(focus, Pointer::IsOver(*this));
  EaseGlow(*equip_glow, IsShownPlayers(*card) ? glow_ally : glow_enemy, was_focus);
}

BoardCard* BoardCard::Get(const Uid& uid) {
  for (BoardCard* view : GetAll()) {
    if (view->card_uid == uid) return view;
  }
  return nullptr;
}

BoardCard* BoardCard::GetFocus() {
  for (BoardCard* view : GetAll()) {
    if (view->IsFocus() || view->IsEquipFocus()) return view;
  }
  return nullptr;
}

void BoardCard::UnfocusAll() {
  for (BoardCard* view : GetAll()) view->Unfocus();
}

void BoardCard::OnCreate() {
  Enlist();
  card_glow->SetColor(glow_ally.WithAlpha(0));
  card_shadow->SetActive(false);
  canvas->SetActive(false);
  status_group->SetAlpha(0);
  if (equipment) equipment->Hide();
}

void BoardCard::OnBegin() { SetRotation(GameBoard::Get()->GetAngles() + Random::Range(-kMostAskew, kMostAskew)); }

void BoardCard::SetCard(const Card& card) {
  card_uid = card.uid;
  // Needs card_uid, through which GetTargetPos finds the slot. Without this jump the view would
  // glide in from wherever it was created.
  SetWorldPosition(GetTargetPos());
  prev_hp = card.GetHP();
  card_ui->SetCard(&card);
  armor->SetActive(false);
  armor_icon->SetActive(false);
  status_alpha_target = 0;
}

void BoardCard::OnFrame() {
  const Game* game = ReadyGame();
  if (!game) return;
  const Card* card = game->GetCard(card_uid);
  // No dying here: a card the match no longer knows leaves nothing to draw.
  if (!card) return Destroy();

  const float delta = Time::Delta();
  delayed_damage_timer -= delta;
  timer += delta;
  SetWorldPosition(MoveTowards(WorldPosition(), GetTargetPos(), kMoveSpeed * delta));
  RefreshFace(*card);
  RefreshGlow(*card);
  if (equipment) equipment->SetEquip(GetEquipCard());
  RefreshActions(*game, *card);
  status_group->SetAlpha(MoveTowards(status_group->Alpha(), status_alpha_target, kStatusBarSpeed * delta));
}

void BoardCard::RefreshFace(const Card& card) {
  // A dying view stays as Kill left it. Showing the canvas here would undo its hiding at
  // kFaceUntil.
  if (!destroyed) {
    if (timer > kFaceAfter) canvas->SetActive(true);
    card_ui->SetCard(&card);
    card_ui->SetHP(prev_hp);
  }
  // Comes after the drawing, so the face runs a frame behind the match. If a card with 5 hit
  // points loses 2 during a delay, prev_hp stays 5 until the timer runs out, and the frame after
  // that shows 3.
  if (!IsDamageDelayed()) prev_hp = card.GetHP();

  card_shadow->SetActive(!destroyed && timer > kShadowAfter);
  card_sprite->SetColor(card.HasStatus(StatusType::Stealth) ? kStealthTint : Color());
  card_ui->hp->SetColor(destroyed || card.damage > 0 ? kWounded : Color());

  const int armor_value = card.GetStatusValue(StatusType::Armor);
  armor->SetText(armor_value);
  armor->SetActive(armor_value > 0);
  armor_icon->SetActive(armor_value > 0);
}

void BoardCard::RefreshGlow(const Card& card) {
  // While the badge is pointed at, its own glow takes over from the card's.
  const bool lit = !destroyed && timer >= kGlowAfter && (focus || IsSelected()) && !IsEquipFocus();
  EaseGlow(*card_glow, IsShownPlayers(card) ? glow_ally : glow_enemy, lit);
}

void BoardCard::RefreshActions(const Game& game, const Card& card) {
  const bool own = IsShownPlayers(card);
  const bool may_act = own && !destroyed && game.IsPlayerActionTurn(game.GetPlayer(card.player_id));
  bool any_castable = false;
  int used = 0;
  for (Card* caster : {GetCard(), GetEquipCard()}) {
    if (!caster || !own) continue;
    for (const AbilityData* ability : caster->GetAbilities()) {
      if (ability->trigger != AbilityTrigger::Activate) continue;
      const bool castable = game.CanCastAbility(caster, ability);
      any_castable |= castable;
      // Skips the button but not the loop: abilities of an unselected card, or beyond the last
      // button, must still count towards can_cast.
      if (!IsSelected() || used == buttons.size()) continue;
      buttons[used]->SetAbility(caster, ability);
      buttons[used++]->SetInteractable(castable);
    }
  }
  while (used < buttons.size()) buttons[used++]->Hide();

  set_spent(!destroyed && card.exhausted);
  set_can_attack(may_act && card.CanAttack() && card.Data()->IsCharacter());
  set_can_cast(may_act && any_castable);
}

// Falls back to the present position, so a view without a zone stands still.
Vec2 BoardCard::GetTargetPos() const {
  if (destroyed && back_to_hand && timer > kFlyHomeAfter) return back_to_hand_target;
  // A card that has left the board may have the slot that stands for a player, and must not wander off to him.
  const Slot slot = GetSlot();
  const BSlot* zone = slot.IsPlayerSlot() ? nullptr : BSlot::Get(slot);
  return zone ? zone->GetPosition(slot) : WorldPosition();
}

void BoardCard::Kill() {
  Card* card = GetCard();
  // A second call must not restart the timers or raise onKill again.
  if (destroyed || !card) return;
  destroyed = true;
  timer = 0;
  status_alpha_target = 0;
  card_glow->SetActive(false);
  card_shadow->SetActive(false);
  SetOrder(Order() - kDyingOrderDrop);
  DestroyAfter(kGoneAfter);
  Start(After(kFaceUntil, [this] { canvas->SetActive(false); }));

  const Player& owner = *GameClient::Get()->GetGameData()->GetPlayer(card->player_id);
  // A card now in its owner's hand or deck was returned, not killed: it flies off towards that
  // player's edge and keeps its hit points.
  back_to_hand = Player::HasCard(owner.cards_hand, card) || Player::HasCard(owner.cards_deck, card);
  if (back_to_hand) {
    back_to_hand_target = {0, IsShownPlayers(*card) ? -kHandDistance : kHandDistance};
  } else {
    card->hp = 0;  // Only in the client's copy, which the next refresh replaces.
    card_ui->SetCard(card);
  }
  // Last, so that subscribers find the view dead and its flight already decided.
  onKill();
}

void BoardCard::DelayDamage(int damage, float duration) {
  if (damage == 0) return;
  delayed_damage = damage;
  // A later hit replaces the time left instead of adding to it.
  delayed_damage_timer = duration;
}

void BoardCard::OnPointerEnter() {
  if (GameTool::IsMobile() || UI::GameUI::IsUIOpened()) return;
  focus = true;
  ShowStatusBar();
}

void BoardCard::OnPointerDown() {
  if (!ReadyGame() || UI::GameUI::IsOverUILayer("UI")) return;
  MoveToLastSibling();  // Its status bar and buttons reach over its neighbours.
  PlayerControls::Get()->SelectCard(*this);
  if (!GameTool::IsMobile()) return;
  focus = true;
  ShowStatusBar();
}

void BoardCard::Unfocus() {
  focus = false;
  status_alpha_target = 0;
}

void BoardCard::ShowStatusBar() {
  // The text is put together once per call, so a status gained while the bar is open appears when
  // it is next shown. A dying view keeps the zero alpha that Kill set.
  if (destroyed || !GetCard()) return;
  const std::string traits = GetTraitText();
  const std::string statuses = GetStatusText();
  const std::string text = traits + (traits.empty() || statuses.empty() ? "" : ", ") + statuses;
  status_text->SetText(text);
  status_alpha_target = text.empty() ? 0 : 1;
}

std::string BoardCard::GetStatusText() const {
  std::vector<std::string> entries;
  if (const Card* card = GetCard()) {
    // A duration counts both players' turns.
    for (const CardStatus& status : card->GetAllStatus()) {
      // Half the duration, rounded up, or the value if that is greater: a duration of 5 gives 5 -
      // 2 = 3, and with a value of 4 the entry shows 4.
      AddEntry(entries, status.Data(), std::max(status.duration - status.duration / 2, status.value));
    }
  }
  return Text::Join(entries, ", ");
}

std::string BoardCard::GetTraitText() const {
  std::vector<std::string> entries;
  if (const Card* card = GetCard()) {
    for (const CardTrait& trait : card->GetAllTraits()) AddEntry(entries, trait.Data(), trait.value);
  }
  return Text::Join(entries, ", ");
}

bool BoardCard::IsSelected() const { return PlayerControls::Get()->GetSelected() == this; }
Card* BoardCard::GetCard() const { return FindMatchCard(card_uid); }
FX::BoardCardFX* BoardCard::GetCardFX() const { return card_fx; }

const CardData* BoardCard::GetCardData() const {
  const Card* card = GetCard();
  return card ? card->Data() : nullptr;
}

Card* BoardCard::GetEquipCard() const {
  const Card* card = GetCard();
  return card ? GameClient::Get()->GetGameData()->GetEquipCard(card->equipped_uid) : nullptr;
}

Slot BoardCard::GetSlot() const {
  const Card* card = GetCard();
  return card ? card->slot : Slot::None;
}

}  // namespace DravikEngine::Client
