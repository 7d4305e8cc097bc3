// The rules engine: ongoing abilities and the bonuses of statuses. Nothing is undone; it is all worked out afresh.
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {
namespace {

// The piles cleared here are the ones whose cards ApplyOngoingAbility can reach by pile. A pile
// added there must be cleared here too, or its bonuses would grow with each update.
void ClearOngoing(Player& player) {
  player.ClearOngoing();
  if (player.hero) player.hero->ClearOngoing();
  for (const Pile* pile : {&player.cards_board, &player.cards_equip, &player.cards_hand}) {
    for (Card* card : *pile) card->ClearOngoing();
  }
}

void GrantProtection(Player& player) {
  // A guard in stealth shields nobody: if the one card with Protection also has Stealth, the
  // function ends here and neither the player nor a card becomes Protected.
  const bool guarded = std::ranges::any_of(player.cards_board, [](const Card* card) {
    return card->HasStatus(StatusType::Protection) && !card->HasStatus(StatusType::Stealth);
  });
  if (!guarded) return;
  player.AddOngoingStatus(StatusType::Protected, 0);
  for (Card* card : player.cards_board) {
    // Guards are passed over and stay open to attack, as are cards that already carry Protected,
    // so the status is not added twice.
    if (card->HasStatus(StatusType::Protection) || card->HasStatus(StatusType::Protected)) continue;
    card->AddOngoingStatus(StatusType::Protected, 0);
  }
}

void AddOngoingStatusBonus(Card& card, const CardStatus& status) {
  if (status.type == StatusType::AddAttack) card.attack_ongoing += status.value;
  if (status.type == StatusType::AddHP) card.hp_ongoing += status.value;
  if (status.type == StatusType::AddManaCost) card.mana_ongoing += status.value;
}

void AddStatusBonuses(const Pile& pile) {
  for (Card* card : pile) {
    // Lasting and ongoing statuses add up: AddAttack 2 in `status` and AddAttack 1 in
    // `ongoing_status` raise attack_ongoing by 3.
    for (const CardStatus& status : card->status) AddOngoingStatusBonus(*card, status);
    for (const CardStatus& status : card->ongoing_status) AddOngoingStatusBonus(*card, status);
  }
}

// From last to first, and safe against `visit` taking cards out.
void ForEachBackwards(const Pile& pile, auto visit) {
  for (std::size_t i = pile.size(); i-- > 0;) {
    // One visit may remove several cards. If five cards shrink to two during the visit at index 4,
    // indices 3 and 2 are skipped and the walk goes on at 1.
    if (i < pile.size()) visit(pile[i]);
  }
}

}  // namespace

void GameLogic::UpdateOngoing() {
  UpdateOngoingCards();
  UpdateOngoingKills();
}

void GameLogic::UpdateOngoingCards() {
  // Both sides are cleared before the first ability is applied. Clearing inside the next loop
  // would wipe what one player's cards had just given to the other's.
  for (Player& player : game_data->players) ClearOngoing(player);
  for (Player& player : game_data->players) {
    if (player.hero) UpdateOngoingAbilities(player, player.hero);
    for (Card* card : player.cards_board) UpdateOngoingAbilities(player, card);
    for (Card* card : player.cards_equip) UpdateOngoingAbilities(player, card);
  }
  // This needs a loop of its own: a Protection or bonus status may come from an ability of the
  // player handled last, so all abilities must have been applied first.
  for (Player& player : game_data->players) {
    GrantProtection(player);
    AddStatusBonuses(player.cards_board);
    AddStatusBonuses(player.cards_hand);
  }
}

void GameLogic::UpdateOngoingAbilities(Player& player, Card* card) {
  if (!card->MayHaveAbility(AbilityTrigger::Ongoing) || !card->CanDoAbilities()) return;
  // By index, since an ability may grant its own card another.
  for (std::size_t i = 0; i < card->GetAbilities().size(); ++i) {
    const AbilityData* ability = card->GetAbilities()[i];
    if (ability->trigger == AbilityTrigger::Ongoing && ability->AreTriggerConditionsMet(*game_data, card)) {
      ApplyOngoingAbility(ability, player, card);
    }
  }
}

void GameLogic::ApplyOngoingAbility(const AbilityData* ability, Player& player, Card* card) {
  using enum AbilityTarget;
  const auto apply = [&](auto* candidate) {
    if (ability->AreTargetConditionsMet(*game_data, card, candidate)) ability->DoOngoingEffects(*this, card, candidate);
  };
  const AbilityTarget target = ability->target;
  if (target == Self) return apply(card);
  if (target == EquippedCard) return apply(game_data->GetEquipPartner(card));

  for (Player& each : game_data->players) {
    // The wanted side depends on whose turn it is in the loop. For a caster of player 0 with
    // PlayerOpponent, player 0 is compared with PlayerSelf and fails, and player 1 matches.
    if (target == AllPlayers || target == (&each == &player ? PlayerSelf : PlayerOpponent)) apply(&each);
    if (target == AllCardsAllPiles || target == AllCardsHand) std::ranges::for_each(each.cards_hand, apply);
    if (target == AllCardsAllPiles || target == AllCardsBoard) std::ranges::for_each(each.cards_board, apply);
    if (target == AllCardsAllPiles) std::ranges::for_each(each.cards_equip, apply);
  }
}

void GameLogic::UpdateOngoingKills() {
  for (Player& player : game_data->players) {
    ForEachBackwards(player.cards_board, [&](Card* card) {
      if (card->GetHP() <= 0) DiscardCard(card);
    });
    ForEachBackwards(player.cards_equip, [&](Card* card) {
      // Equipment also goes when no bearer is found for it. The board is walked first, so this
      // check comes after the player's dead cards were discarded.
      if (card->GetHP() <= 0 || !player.GetBearerCard(card)) DiscardCard(card);
    });
  }
  // Cards are wiped only after the walks over both players, which still read hit points and
  // bearers.
  for (Card* card : cards_to_clear) card->Clear();
  cards_to_clear.clear();
}

}  // namespace DravikEngine::Gameplay
