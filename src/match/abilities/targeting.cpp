// What an ability does during a match: testing its conditions, finding its targets and applying itself to them.
#include "match/data/ability_data.h"
#include "match/rules/game_logic.h"

namespace DravikEngine {
namespace {

// The order in which an ability that reaches every pile lists its targets.
constexpr std::array kSearchedPiles = {&Player::cards_deck,   &Player::cards_discard, &Player::cards_hand,
                                       &Player::cards_secret, &Player::cards_board,   &Player::cards_equip,
                                       &Player::cards_temp};

// Each condition must pass twice: once on the general state of the query and once with the
// triggerer as its subject. An ability without trigger conditions passes, since all_of is true for
// an empty list.
bool TriggerConditionsHold(const AbilityQuery& query, const auto& triggerer) {
  return std::ranges::all_of(query.ability.conditions_trigger, [&](const auto& condition) {
    return condition->IsTriggerConditionMet(query) && condition->IsTargetConditionMet(query, triggerer);
  });
}

// The subject may be a card, player, slot or definition; its type selects the overload of
// IsTargetConditionMet. No conditions means that every subject passes.
bool TargetConditionsHold(const AbilityQuery& query, const auto& target) {
  return std::ranges::all_of(query.ability.conditions_target,
                             [&](const auto& condition) { return condition->IsTargetConditionMet(query, target); });
}

template <class T>
std::vector<T>& Filtered(const AbilityQuery& query, std::vector<T>& candidates, ListSwap<T>& memory) {
  // With no candidates there is nothing to narrow, so no filter runs.
  if (candidates.empty()) return candidates;
  std::vector<T>* list = &candidates;
  for (const auto& filter : query.ability.filters_target) {
    // Each filter reads the previous result and writes to the other list of the pair. The returned
    // reference must be followed, as the result may end in either list, and a filter may reorder
    // its source, so the earlier contents cannot be relied on.
    list = &filter->FilterTargets(query, *list, memory.GetOther(*list));
  }
  return *list;
}

// For the kinds of target that name one card. Null for the others.
Card* SingleTarget(AbilityTarget target, const Game& game, const Card* caster) {
  switch (target) {
    // The target lists hold mutable cards while the queries take a const caster, so the const is
    // dropped here.
    case AbilityTarget::Self: return const_cast<Card*>(caster);
    case AbilityTarget::LastPlayed: return game.GetCard(game.last_played);
    case AbilityTarget::LastTargeted: return game.GetCard(game.last_target);
    case AbilityTarget::LastDestroyed: return game.GetCard(game.last_destroyed);
    case AbilityTarget::LastSummoned: return game.GetCard(game.last_summoned);
    case AbilityTarget::AbilityTriggerer: return game.GetCard(game.ability_triggerer);
    case AbilityTarget::EquippedCard: return game.GetEquipPartner(caster);
    default: return nullptr;
  }
}

// Effects run in their listed order on one target, so an effect that sets up a value, such as a
// roll, must be listed before the one that uses it.
void Apply(const AbilityCast& cast, auto& target) {
  for (const auto& effect : cast.ability.effects) effect->DoEffect(cast, target);
}

// Statuses come after the effects. An ability that clears statuses and also grants one therefore
// leaves the new one in place.
void ApplyWithStatuses(const AbilityCast& cast, auto& target) {
  Apply(cast, target);
  for (const StatusData* status : cast.ability.status)
    target.AddStatus(status, cast.ability.value, cast.ability.duration);
}

// The counterpart for ongoing abilities: it calls the ongoing form of each effect and passes no
// duration with the statuses.
void ApplyOngoing(const AbilityCast& cast, auto& target) {
  for (const auto& effect : cast.ability.effects) effect->DoOngoingEffect(cast, target);
  for (const StatusData* status : cast.ability.status) target.AddOngoingStatus(status, cast.ability.value);
}

}  // namespace

// The logic must already hold game data, since the pointer is dereferenced without a test.
Game& AbilityCast::game() const { return *logic.GetGameData(); }

// Own and opponent are judged from the caster's player_id, so the result follows the caster if its
// owner changes.
Player& AbilityCast::player(bool opponent) const {
  return *(opponent ? game().GetOpponentPlayer(caster.player_id) : game().GetPlayer(caster.player_id));
}

bool AbilityData::AreTriggerConditionsMet(const Game& game, const Card* caster, const Card* trigger_card) const {
  // Without a triggering card the caster takes its place, so target-style conditions still have a
  // subject.
  return TriggerConditionsHold({game, *this, *caster}, trigger_card ? *trigger_card : *caster);
}

// Has no such fallback: trigger_player must not be null.
bool AbilityData::AreTriggerConditionsMet(const Game& game, const Card* caster, const Player* trigger_player) const {
  return TriggerConditionsHold({game, *this, *caster}, *trigger_player);
}

// A null card is simply not a valid target. GetCardTargets relies on this when SingleTarget finds
// nothing.
bool AbilityData::AreTargetConditionsMet(const Game& game, const Card* caster, const Card* card) const {
  return card && TargetConditionsHold({game, *this, *caster}, *card);
}

bool AbilityData::AreTargetConditionsMet(const Game& game, const Card* caster, const Player* player) const {
  return player && TargetConditionsHold({game, *this, *caster}, *player);
}

bool AbilityData::AreTargetConditionsMet(const Game& game, const Card* caster, Slot slot) const {
  return TargetConditionsHold({game, *this, *caster}, slot);
}

bool AbilityData::AreTargetConditionsMet(const Game& game, const Card* caster, const CardData* definition) const {
  return definition && TargetConditionsHold({game, *this, *caster}, *definition);
}

// Stricter than AreTargetConditionsMet: a card with Stealth or SpellImmunity is refused even if it
// meets every condition. GetCardTargets does not ask this, so an ability that finds its own
// targets can still reach such cards.
bool AbilityData::CanTarget(const Game& game, const Card* caster, const Card* card) const {
  return card && !card->HasStatus(StatusType::Stealth) && !card->HasStatus(StatusType::SpellImmunity) &&
         AreTargetConditionsMet(game, caster, card);
}

// Players and slots have no extra test; for them this equals AreTargetConditionsMet.
bool AbilityData::CanTarget(const Game& game, const Card* caster, const Player* player) const {
  return AreTargetConditionsMet(game, caster, player);
}

bool AbilityData::CanTarget(const Game& game, const Card* caster, Slot slot) const {
  return AreTargetConditionsMet(game, caster, slot);
}

bool AbilityData::IsCardSelectionValid(const Game& game, const Card* caster, const Card* card,
                                       ListSwap<Card*>& memory) const {
  // Builds the full target list and looks the card up in it, so a card that meets the conditions
  // but is dropped by a filter is not a valid selection.
  return Player::HasCard(GetCardTargets(game, caster, memory), card);
}

// Gathers by kind of target, tests the conditions, then filters. The result is a reference into
// memory, which must outlive it and must not be reused while the result is being read.
std::vector<Card*>& AbilityData::GetCardTargets(const Game& game, const Card* caster, ListSwap<Card*>& memory) const {
  using enum AbilityTarget;
  std::vector<Card*>& list = memory.Get();
  for (const Player& player : game.players) {
    if (target == AllCardsBoard || target == SelectTarget) {
      AddValidCards(game, caster, player.cards_board, list);
    } else if (target == AllCardsHand) {
      AddValidCards(game, caster, player.cards_hand, list);
    } else if (target == AllCardsAllPiles || target == CardSelector) {
      // Players are the outer loop, so all piles of the first player come before those of the
      // second.
      for (const auto pile : kSearchedPiles) AddValidCards(game, caster, player.*pile, list);
    }
  }
  // Kinds that name one card add nothing in the loop above and are handled here, under the same
  // conditions. For the other kinds SingleTarget gives null, which fails the test.
  if (Card* card = SingleTarget(target, game, caster); AreTargetConditionsMet(game, caster, card)) list.push_back(card);
  return Filtered({game, *this, *caster}, list, memory);
}

// Returns a copy, because the lists in the local memory vanish when the function ends.
std::vector<Card*> AbilityData::GetCardTargets(const Game& game, const Card* caster) const {
  ListSwap<Card*> memory;
  return GetCardTargets(game, caster, memory);
}

std::vector<Player*>& AbilityData::GetPlayerTargets(Game& game, const Card* caster, ListSwap<Player*>& memory) const {
  using enum AbilityTarget;
  std::vector<Player*>& list = memory.Get();
  for (Player& player : game.players) {
    const bool own = player.player_id == caster->player_id;
    // Only AllPlayers tests the conditions; PlayerSelf and PlayerOpponent take their player
    // directly. If the caster belongs to player 0, player 0 is compared with PlayerSelf and player
    // 1 with PlayerOpponent.
    if (target == (own ? PlayerSelf : PlayerOpponent) ||
        (target == AllPlayers && AreTargetConditionsMet(game, caster, &player))) {
      list.push_back(&player);
    }
  }
  return Filtered({game, *this, *caster}, list, memory);
}

std::vector<Slot>& AbilityData::GetSlotTargets(const Game& game, const Card* caster, ListSwap<Slot>& memory) const {
  std::vector<Slot>& list = memory.Get();
  // Any other kind of target has no slots to offer and gets an empty list.
  if (target != AbilityTarget::AllSlots) return list;
  for (const Slot slot : Slot::GetAll()) {
    if (AreTargetConditionsMet(game, caster, slot)) list.push_back(slot);
  }
  return Filtered({game, *this, *caster}, list, memory);
}

std::vector<const CardData*>& AbilityData::GetCardDataTargets(const Game& game, const Card* caster,
                                                              ListSwap<const CardData*>& memory) const {
  std::vector<const CardData*>& list = memory.Get();
  // As with slots, one kind alone uses this list. It then goes through every card definition there
  // is, not only those in the match.
  if (target != AbilityTarget::AllCardData) return list;
  for (const CardData* definition : CardData::GetAll()) {
    if (AreTargetConditionsMet(game, caster, definition)) list.push_back(definition);
  }
  return Filtered({game, *this, *caster}, list, memory);
}

// Appends without clearing, which lets the caller collect several piles into one list.
void AbilityData::AddValidCards(const Game& game, const Card* caster, const std::vector<Card*>& source,
                                std::vector<Card*>& targets) const {
  for (Card* card : source) {
    if (AreTargetConditionsMet(game, caster, card)) targets.push_back(card);
  }
}

// Tells whether a choice would have at least one option. Kinds that need no choice answer true,
// even if they would find no target.
bool AbilityData::HasValidSelectTarget(const Game& game, const Card* caster) const {
  switch (target) {
    case AbilityTarget::ChoiceSelector:
      // A choice is open if one chained ability has its trigger conditions met; null entries are
      // passed over.
      return std::ranges::any_of(chain_abilities, [&](const AbilityData* option) {
        return option && option->AreTriggerConditionsMet(game, caster);
      });
    case AbilityTarget::CardSelector: return HasValidCardTarget(game, caster);
    case AbilityTarget::SelectTarget:
      // One valid card, player or slot is enough, and the search stops at the first kind that has
      // one.
      return HasValidBoardCardTarget(game, caster) || HasValidPlayerTarget(game, caster) ||
             HasValidSlotTarget(game, caster);
    default: return true;
  }
}

// Uses CanTarget, so a board holding only stealthy or immune cards offers no pick.
bool AbilityData::HasValidBoardCardTarget(const Game& game, const Card* caster) const {
  return std::ranges::any_of(game.players, [&](const Player& player) {
    return std::ranges::any_of(player.cards_board, [&](const Card* card) { return CanTarget(game, caster, card); });
  });
}

bool AbilityData::HasValidPlayerTarget(const Game& game, const Card* caster) const {
  return std::ranges::any_of(game.players, [&](const Player& player) { return CanTarget(game, caster, &player); });
}

bool AbilityData::HasValidSlotTarget(const Game& game, const Card* caster) const {
  return std::ranges::any_of(Slot::GetAll(), [&](Slot slot) { return CanTarget(game, caster, slot); });
}

// Searches the same piles as GetCardTargets but stops at the first match and runs no filters.
bool AbilityData::HasValidCardTarget(const Game& game, const Card* caster) const {
  return std::ranges::any_of(game.players, [&](const Player& player) {
    return std::ranges::any_of(kSearchedPiles,
                               [&](auto pile) { return HasValidCardTarget(game, caster, player.*pile); });
  });
}

// Asks only for the target conditions, so here Stealth and SpellImmunity do not rule a card out.
bool AbilityData::HasValidCardTarget(const Game& game, const Card* caster, const std::vector<Card*>& list) const {
  return std::ranges::any_of(list, [&](const Card* card) { return AreTargetConditionsMet(game, caster, card); });
}

// The form without a target: it grants no statuses, as there is nobody to carry them.
void AbilityData::DoEffects(Gameplay::GameLogic& logic, Card* caster) const {
  for (const auto& effect : effects) effect->DoEffect({logic, *this, *caster});
}

void AbilityData::DoEffects(Gameplay::GameLogic& logic, Card* caster, Card* card) const {
  ApplyWithStatuses({logic, *this, *caster}, *card);
}

void AbilityData::DoEffects(Gameplay::GameLogic& logic, Card* caster, Player* player) const {
  ApplyWithStatuses({logic, *this, *caster}, *player);
}

// Slots and definitions receive the effects alone; statuses go only to cards and players.
void AbilityData::DoEffects(Gameplay::GameLogic& logic, Card* caster, Slot slot) const {
  Apply({logic, *this, *caster}, slot);
}

void AbilityData::DoEffects(Gameplay::GameLogic& logic, Card* caster, const CardData* definition) const {
  Apply({logic, *this, *caster}, *definition);
}

// Both ongoing forms need a non-null caster and target, which they dereference at once.
void AbilityData::DoOngoingEffects(Gameplay::GameLogic& logic, Card* caster, Card* card) const {
  ApplyOngoing({logic, *this, *caster}, *card);
}

void AbilityData::DoOngoingEffects(Gameplay::GameLogic& logic, Card* caster, Player* player) const {
  ApplyOngoing({logic, *this, *caster}, *player);
}

}  // namespace DravikEngine
