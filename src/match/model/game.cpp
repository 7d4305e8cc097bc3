/*
 * Builds and copies a match and answers whether a play, move, attack or cast is legal in its
 * present state. The queries combine the card's definition, its statuses and the pile it lies in,
 * and they share small tests: IsFreeOwnSlot for plays and moves, CanAttackAtAll for both kinds of
 * attack, EveryPlayAbilityAccepts for each kind of target. The turn is a separate question, asked
 * through IsPlayerActionTurn and IsPlayerSelectorTurn.
 */
#include "match/model/game.h"

namespace DravikEngine {
namespace {

// Abilities other than OnPlay ones with a PlayTarget are passed over, so a caster without such an
// ability accepts whatever it is given.
bool EveryPlayAbilityAccepts(const Game& game, const Card* caster, auto target) {
  return std::ranges::all_of(caster->GetAbilities(), [&](const AbilityData* ability) {
    return !ability->Is(AbilityTrigger::OnPlay, AbilityTarget::PlayTarget) || ability->CanTarget(game, caster, target);
  });
}

}  // namespace

Game::Game(std::string uid, int nb_players) {
  game_uid = std::move(uid);
  settings = GameSettings::Default();
  for (int seat = 0; seat < nb_players; ++seat) players.emplace_back(seat);
}

void Game::Clone(const Game& source, Game& dest) {
  // The cast picks the GameValues part alone, since the seats are cloned one by one below into the
  // players `dest` already has.
  static_cast<GameValues&>(dest) = source;
  while (dest.players.size() > source.players.size()) dest.players.pop_back();
  while (dest.players.size() < source.players.size()) dest.players.emplace_back(0);
  auto copy = dest.players.begin();
  for (const Player& player : source.players) Player::Clone(player, *copy++);
}

std::unique_ptr<Game> Game::CloneNew(const Game& source) {
  auto copy = std::make_unique<Game>();
  Clone(source, *copy);
  return copy;
}

bool Game::AreAllPlayersReady() const {
  return std::ranges::count_if(players, &Player::IsReady) >= settings.nb_players;
}

bool Game::AreAllPlayersConnected() const {
  return std::ranges::count_if(players, &Player::IsConnected) >= settings.nb_players;
}

// While a choice is pending this is false for everyone, the current player included.
// IsPlayerSelectorTurn then answers, by selector_player_id, which need not be the current player.
bool Game::IsPlayerActionTurn(const Player* player) const {
  return player && state == GameState::Play && selector == SelectorType::None && current_player == player->player_id;
}

bool Game::IsPlayerSelectorTurn(const Player* player) const {
  return player && state == GameState::Play && selector != SelectorType::None &&
         selector_player_id == player->player_id;
}

Card* Game::GetEquipPartner(const Card* card) const {
  return card->Data()->IsEquipment() ? GetPlayer(card->player_id)->GetBearerCard(card) : GetCard(card->equipped_uid);
}

bool Game::IsInPile(const Card* card, PileType type) const {
  // Goes by uid, so it also finds the card through a pointer from another copy of the match. A
  // type for which a player has no pile counts as not found.
  return card && std::ranges::any_of(players, [&](const Player& player) {
           const Pile* pile = player.GetPile(type);
           return pile && FindCard(*pile, card->uid);
         });
}

Player* Game::GetRandomPlayer() { return GetPlayer(Random::Next(2)); }

Card* Game::GetRandomBoardCard() { return Player::GetRandomCard(GetRandomPlayer()->cards_board); }

Slot Game::GetRandomSlot() { return GetRandomPlayer()->GetRandomSlot(); }

bool Game::IsFreeOwnSlot(const Card* card, Slot slot) const {
  return slot.IsValid() && slot.p == Slot::GetP(card->player_id) && !IsCardOnSlot(slot);
}

bool Game::CanPlayCard(const Card* card, Slot slot, bool skip_cost) const {
  if (!card) return false;
  const Player& player = *GetPlayer(card->player_id);
  if (!skip_cost && !player.CanPayMana(card)) return false;
  if (!Player::HasCard(player.cards_hand, card)) return false;

  // The computer opponent never chooses a cost of 0, so it would have no answer.
  const CardData& data = *card->Data();
  if (player.is_ai && data.IsDynamicManaCost() && player.mana == 0) return false;

  if (data.IsBoardCard()) return IsFreeOwnSlot(card, slot);
  // Equipment needs the reverse of a board card: a slot that is taken, by a character of the same
  // player.
  if (data.IsEquipment()) {
    const Card* bearer = slot.IsValid() ? GetSlotCard(slot) : nullptr;
    return bearer && bearer->Data()->IsCharacter() && bearer->player_id == card->player_id;
  }
  if (data.IsRequireTargetSpell()) return IsPlayTargetValid(card, slot);
  // Reached by spells without a required target, which must pass CanAnyPlayAbilityTrigger, and by
  // the remaining types, which need nothing more.
  return data.type != CardType::Spell || CanAnyPlayAbilityTrigger(card);
}

bool Game::CanMoveCard(const Card* card, Slot slot, bool skip_cost) const {
  // The slot first: it is the cheaper test, and most often the one that fails.
  return card && IsFreeOwnSlot(card, slot) && card->CanMove(skip_cost) && IsOnBoard(card);
}

// A Protected target can be attacked by a Flying attacker alone. The target is passed as its
// statuses, which lets players and cards share the test.
bool Game::CanAttackAtAll(const Card* attacker, const TraitsAndStatuses& target, bool skip_cost) const {
  return attacker->CanAttack(skip_cost) && attacker->Data()->IsCharacter() && IsOnBoard(attacker) &&
         (!target.HasStatus(StatusType::Protected) || attacker->HasStatus(StatusType::Flying));
}

bool Game::CanAttackTarget(const Card* attacker, const Player* target, bool skip_cost) const {
  return attacker && target && attacker->player_id != target->player_id && CanAttackAtAll(attacker, *target, skip_cost);
}

bool Game::CanAttackTarget(const Card* attacker, const Card* target, bool skip_cost) const {
  return attacker && target && attacker->player_id != target->player_id &&
         CanAttackAtAll(attacker, *target, skip_cost) && IsOnBoard(target) && target->Data()->IsBoardCard() &&
         !target->HasStatus(StatusType::Stealth);
}

// A client names both the card and the ability, so neither is taken on trust.
bool Game::CanCastAbility(const Card* card, const AbilityData* ability) const {
  if (!card || !ability || ability->trigger != AbilityTrigger::Activate || !card->HasAbility(ability)) return false;
  // A hero may cast without lying in a board or equipment pile, which is what IsInPlay checks.
  if (card != GetPlayer(card->player_id)->hero && !IsInPlay(card)) return false;
  return card->CanDoActivatedAbilities() && CanSelectAbility(card, ability);
}

bool Game::CanSelectAbility(const Card* card, const AbilityData* ability) const {
  return card && ability && card->CanDoAbilities() && GetPlayer(card->player_id)->CanPayAbility(card, ability) &&
         ability->AreTriggerConditionsMet(*this, card);
}

// A dynamic mana cost is enough by itself, without a look at the abilities' conditions.
bool Game::CanAnyPlayAbilityTrigger(const Card* card) const {
  return card && (card->Data()->IsDynamicManaCost() ||
                  card->AreAbilityConditionsMet(AbilityTrigger::OnPlay, *this, card, card));
}

bool Game::IsPlayTargetValid(const Card* caster, const Player* target) const {
  return caster && target && EveryPlayAbilityAccepts(*this, caster, target);
}

bool Game::IsPlayTargetValid(const Card* caster, const Card* target) const {
  return caster && target && EveryPlayAbilityAccepts(*this, caster, target);
}

// Tried in order: a player's slot, a slot with a card on it, then an empty one, which must be a
// valid slot of an existing player.
bool Game::IsPlayTargetValid(const Card* caster, Slot target) const {
  if (target.IsPlayerSlot()) return IsPlayTargetValid(caster, GetPlayer(target.p));
  if (const Card* card = GetSlotCard(target)) return IsPlayTargetValid(caster, card);
  return caster && IsBoardSlot(target) && EveryPlayAbilityAccepts(*this, caster, target);
}

}  // namespace DravikEngine
