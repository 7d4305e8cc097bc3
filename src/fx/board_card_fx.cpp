/*
 * Plays the effects, sounds and attack motion of one card on the board. OnCreate finds the card's
 * view, and OnBegin subscribes to the client's events, which concern the whole match; the attack
 * and ability handlers therefore use IsMine to pick out this card's part. OnFrame keeps the
 * lasting effects in step with the card's state. Hits, damage numbers and deaths are delayed with
 * Start(After(...)) so that they fall within the motion, which runs in an AnimFX queue.
 */
#include "fx/board_card_fx.h"

#include "audio/audio_tool.h"
#include "board/board_card.h"
#include "board/board_slot.h"
#include "board/shown_match.h"
#include "fx/anim_fx.h"
#include "fx/effect_parts.h"
#include "fx/fx_tool.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::FX {
namespace {

using namespace Client;

constexpr float kDissolveSeconds = 0.5f;
constexpr double kIdleAfter = 1;
constexpr double kDeathAfter = 0.5;
constexpr double kHitAfter = 0.25;
// Drawing back and striking take about 0.3 + 0.1 = 0.4 seconds, so at 0.5 the attacker is already
// on its way back.
constexpr double kNumberAfter = 0.5;

constexpr float kDrawBackDistance = 0.5f;
constexpr float kDrawBackSeconds = 0.3f;
constexpr float kStrikeSeconds = 0.1f;
constexpr float kReturnSeconds = 0.3f;
constexpr int kChargeOrderLift = 10;

const AssetData& Defaults() { return *AssetData::Get(); }
void Play(const std::string& channel, const std::string& clip) { AudioTool::Get()->PlaySFX(channel, clip); }

}  // namespace

void BoardCardFX::OnCreate() {
  bcard = FindParent<BoardCard>();
  bcard->onKill.Subscribe(*this, &BoardCardFX::OnKill);
}

void BoardCardFX::OnBegin() {
  GameClient& client = *GameClient::Get();
  client.onCardMoved.Subscribe(*this, &BoardCardFX::OnMove);
  client.onCardPlayed.Subscribe(*this, &BoardCardFX::OnPlayed);
  client.onAttackStart.Subscribe(*this, &BoardCardFX::OnAttack);
  client.onAttackPlayerStart.Subscribe(*this, &BoardCardFX::OnAttackPlayer);
  client.onAbilityStart.Subscribe(*this, &BoardCardFX::OnAbilityStart);
  client.onAbilityTargetCard.Subscribe(*this, &BoardCardFX::OnAbilityEffect);
  OnSpawn();
}

void BoardCardFX::OnFrame() {
  const Card* card = ReadyGame() ? bcard->GetCard() : nullptr;
  if (!card) return;
  RefreshAuras(*card);
  // Acts only when the two states differ, so the particles are not started or stopped anew on each
  // frame.
  if (exhausted_fx && exhausted_fx->IsPlaying() != card->exhausted) {
    card->exhausted ? exhausted_fx->Play() : exhausted_fx->Stop();
  }
}

void BoardCardFX::RefreshAuras(const Card& card) {
  for (const CardStatus& status : card.GetAllStatus()) {
    const StatusData* data = status.Data();
    // The entry is stored even if no effect came of it, which keeps a status without one from
    // being tried again on every frame.
    if (data && !status_fx_list.contains(status.type)) status_fx_list[status.type] = AddLasting(data->status_fx);
  }
  // Forgetting the entry along with its node lets the aura appear anew if the status comes back.
  std::erase_if(status_fx_list, [&](const auto& entry) {
    const auto& [type, aura] = entry;
    if (card.HasStatus(type)) return false;
    if (aura) aura->Destroy();
    return true;
  });
}

// The effect becomes a child at the origin, so it follows the card. The result may be null.
Node* BoardCardFX::AddLasting(const std::string& fx) {
  Node* effect = Instantiate(fx, *this);
  if (effect) effect->SetPosition({});
  return effect;
}

void BoardCardFX::OnSpawn() {
  const CardData* data = bcard->GetCardData();
  if (!data) return;
  Play("card_spawn", FXTool::Or(data->spawn_audio, Defaults().card_spawn_audio));
  FXTool::DoFX(FXTool::Or(data->spawn_fx, Defaults().card_spawn_fx), bcard->WorldPosition());
  if (GameTool::IsFxPipeline()) {
    // The fade starts from the value the material holds when its step begins, so 0 must be set
    // first; the card then appears over 0.5 seconds.
    FadeSetVal(*bcard->card_sprite, 0);
    FadeKill(*bcard->card_sprite, 1, kDissolveSeconds);
  }
  if (const Node* effect = AddLasting(Defaults().card_exhausted_fx)) exhausted_fx = effect->Find<Particles>();
  Start(After(kIdleAfter, [this, data] { AddLasting(data->idle_fx); }));
}

void BoardCardFX::OnKill() {
  // The card data is read now, at the kill, and not when the delay has passed.
  Start(After(kDeathAfter, [this, data = bcard->GetCardData()] {
    FXTool::DoFX(FXTool::Or(data->death_fx, Defaults().card_destroy_fx), bcard->WorldPosition());
    Play("card_spawn", FXTool::Or(data->death_audio, Defaults().card_destroy_audio));
    if (GameTool::IsFxPipeline()) FadeKill(*bcard->card_sprite, 0, kDissolveSeconds);
  }));
}

void BoardCardFX::FadeSetVal(Picture& render, float value) {
  render.SetMaterial(kill_mat);
  render.SetNumber(kill_mat_fade.c_str(), value);
}

// Create drops the waiting steps but not the running one, so a fade in progress ends before this
// one begins.
void BoardCardFX::FadeKill(Picture& render, float value, float duration) {
  AnimMatFX::Create(*bcard, render).SetFloat(kill_mat_fade, value, duration);
}

void BoardCardFX::OnMove(Card*, Slot) { Play("card_move", Defaults().card_move_audio); }

// Reacts when the card played is the one this card now wears as equipment. The effect shows at the
// wearer.
void BoardCardFX::OnPlayed(Card* card, Slot) {
  const Card* equipment = bcard->GetEquipCard();
  if (!card || !equipment || equipment->uid != card->uid) return;
  FXTool::DoFX(equipment->Data()->spawn_fx, bcard->WorldPosition());
  Play("card_spawn", equipment->Data()->spawn_audio);
}

// Both views concerned hear the same attack and do their own part. The target's view shows the
// damage it takes; the attacker's view charges, plays effects and sounds, and shows the damage
// struck back, unless the attacker has Intimidate. Other views do nothing.
void BoardCardFX::OnAttack(Card* attacker, Card* target) {
  if (!attacker || !target) return;
  if (IsMine(*target)) ShowCombatDamage(*attacker, *target);

  BoardCard* target_view = IsMine(*attacker) ? BoardCard::Get(target->uid) : nullptr;
  if (!target_view) return;
  ChargeInto(target_view);
  if (!attacker->HasStatus(StatusType::Intimidate)) ShowCombatDamage(*target, *attacker);
  FXTool::DoSnapFX(FXTool::Or(attacker->Data()->attack_fx, Defaults().card_attack_fx), bcard);
  PlayAttackSounds(*attacker);
}

// The number is the attacker's full attack, with no armor taken off. The attack sounds play even
// if the player has no zone on the board.
void BoardCardFX::OnAttackPlayer(Card* attacker, Player* player) {
  if (!attacker || !player || !IsMine(*attacker)) return;
  if (BoardSlotPlayer* zone = BoardSlotPlayer::Get(player->player_id)) {
    Charge(*zone, Defaults().player_damage_fx, Defaults().player_damage_audio);
    ShowDamage(*zone, attacker->GetAttack());
  }
  PlayAttackSounds(*attacker);
}

// Equipment adds its own effect and sound to the card's, on a separate channel.
void BoardCardFX::PlayAttackSounds(const Card& attacker) {
  Play("card_attack", FXTool::Or(attacker.Data()->attack_audio, Defaults().card_attack_audio));
  const Card* equipment = bcard->GetEquipCard();
  if (!equipment) return;
  FXTool::DoFX(equipment->Data()->attack_fx, bcard->WorldPosition());
  Play("card_attack_equip", equipment->Data()->attack_audio);
}

void BoardCardFX::OnAbilityStart(const AbilityData* ability, Card* caster) {
  if (!ability || !caster || !IsMine(*caster)) return;
  FXTool::DoSnapFX(ability->caster_fx, bcard);
  Play("ability", ability->cast_audio);
}

// The target's view shows the impact and the projectile coming from the caster. The caster's view
// charges, if the ability asks for it and the caster is a board card. When a card targets itself,
// one view does both.
void BoardCardFX::OnAbilityEffect(const AbilityData* ability, Card* caster, Card* target) {
  if (!ability || !caster || !target) return;
  if (IsMine(*target)) {
    FXTool::DoSnapFX(ability->target_fx, bcard);
    FXTool::DoProjectileFX(ability->projectile_fx, GetFXSource(*caster), bcard, ability->GetDamage());
    Play("ability_effect", ability->target_audio);
  }
  if (IsMine(*caster) && ability->charge_target && caster->Data()->IsBoardCard())
    ChargeInto(BoardCard::Get(target->uid));
}

// Takes null, so callers can pass on the result of BoardCard::Get without a check.
void BoardCardFX::ChargeInto(BoardCard* target) {
  const CardData* data = target ? target->GetCardData() : nullptr;
  if (!data) return;
  Charge(*target, FXTool::Or(data->damage_fx, Defaults().card_damage_fx),
         FXTool::Or(data->damage_audio, Defaults().card_damage_audio));
}

void BoardCardFX::Charge(Node& target, std::string hit_fx, std::string hit_audio) {
  // A charge that begins during another must not take the lifted order for the one to return to.
  if (!resting_order_) resting_order_ = bcard->Order();
  // A card resting at order 3 is drawn at 13 while it charges, and a second charge still counts
  // from 3.
  bcard->SetOrder(*resting_order_ + kChargeOrderLift);

  const Vec2 start = bcard->WorldPosition();
  const Vec2 end = target.WorldPosition();
  AnimFX& anim = AnimFX::Create(*bcard);
  // From (0, 0) against a target at (4, 0), the card backs off to (-0.5, 0), strikes at (4, 0) and
  // returns to (0, 0), in about 0.7 seconds.
  anim.MoveTo(start - (end - start).Normalized() * kDrawBackDistance, kDrawBackSeconds);
  anim.MoveTo(end, kStrikeSeconds);
  anim.MoveTo(start, kReturnSeconds);
  // If a new charge interrupts, Create has dropped this waiting callback, and the new charge's own
  // callback restores the order. Emptying resting_order_ lets the next charge record it afresh.
  anim.Callback(0, [this] { bcard->SetOrder(*std::exchange(resting_order_, std::nullopt)); });

  // The target may be gone after the delay, so it is held as a Ref and tested. The sound plays
  // either way.
  Start(After(kHitAfter, [target = Ref<Node>(&target), hit_fx = std::move(hit_fx), hit_audio = std::move(hit_audio)] {
    if (target) FXTool::DoFX(hit_fx, target->WorldPosition());
    Play("card_hit", hit_audio);
  }));
}

// `taker` is this view's card.
void BoardCardFX::ShowCombatDamage(const Card& dealer, const Card& taker) {
  // An invincible card shows no number, whereas armor can bring it down to 0: attack 2 against
  // armor 3 shows 0, not -1.
  if (taker.HasStatus(StatusType::Invincibility)) return;
  ShowDamage(*bcard, std::max(0, dealer.GetAttack() - taker.GetStatusValue(StatusType::Armor)));
}

// Where the target stands now: by the time the number shows, an attacker is on top of its victim.
void BoardCardFX::ShowDamage(const Node& target, int value) {
  Start(After(kNumberAfter, [place = target.WorldPosition(), value] {
    const Node* effect = FXTool::DoFX(Defaults().damage_fx, place);
    // The effect may be missing or have no DamageFX in it; then no number is set.
    if (DamageFX* number = effect ? effect->Find<DamageFX>() : nullptr) number->SetValue(value);
  }));
}

bool BoardCardFX::IsMine(const Card& card) const { return card.uid == bcard->GetCardUID(); }
Node* BoardCardFX::GetFXSource(const Card& caster) { return BoardSlotPlayer::GetFXSource(caster); }

}  // namespace DravikEngine::FX
