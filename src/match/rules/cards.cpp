// The rules engine: how cards come into being, are played, and move between piles and players.
#include "match/data/gameplay_data.h"
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {
namespace {

// The front of the pile is its top card. The caller must know that the deck is not empty, because
// front() and erase() need an element.
void MoveTopCard(Pile& deck, Pile& destination) {
  destination.push_back(deck.front());
  deck.erase(deck.begin());
}

}  // namespace

void GameLogic::PlayCard(Card* card, Slot slot, bool skip_cost) {
  if (!game_data->CanPlayCard(card, slot, skip_cost)) return;
  // Payment waits for the legality check above, so a refused play costs nothing.
  if (!skip_cost) OwnerOf(card).PayMana(card);
  PlaceCard(card, slot);

  if (!card->Data()->IsSecret()) AddHistory(card, GameAction::PlayCard, card);
  game_data->last_played = card->uid;
  // Ongoing values are recomputed with the card already in place, so that the abilities triggered
  // next work with current numbers.
  UpdateOngoing();
  // A card with a dynamic cost first waits for the player to choose that cost, so its play
  // abilities are not triggered here.
  card->Data()->IsDynamicManaCost() ? GoToSelectorCost(card) : TriggerPlayAbilities(card);

  RefreshData();
  onCardPlayed(card, slot);
  resolve_queue.ResolveAll(kPlayPause);
}

void GameLogic::PlaceCard(Card* card, Slot slot) {
  Player& player = OwnerOf(card);
  const CardData& data = *card->Data();
  // From here until one of the branches files it, the card is in no pile.
  player.RemoveCardFromAllGroups(card);
  if (data.IsBoardCard()) {
    player.cards_board.push_back(card);
    card->slot = slot;
    card->exhausted = true;
  } else if (data.IsEquipment()) {
    // For equipment, the slot names the card that will bear it. EquipCard does the filing and
    // copies the bearer's slot.
    EquipCard(game_data->GetSlotCard(slot), card);
    card->exhausted = true;
  } else if (data.IsSecret()) {
    player.cards_secret.push_back(card);
  } else {
    // Whatever is left goes straight to the discard pile without DiscardCard, so it sets off no
    // death triggers, does not become last_destroyed and raises no onCardDiscarded.
    player.cards_discard.push_back(card);
    card->slot = slot;
  }
}

void GameLogic::TriggerPlayAbilities(Card* card) {
  TriggerSecrets(AbilityTrigger::OnPlayOther, card);
  TriggerCardAbilityType(AbilityTrigger::OnPlay, card);
  TriggerOtherCardsAbilityType(AbilityTrigger::OnPlayOther, card);
}

void GameLogic::MoveCard(Card* card, Slot slot, bool skip_cost) {
  if (!game_data->CanMoveCard(card, slot, skip_cost)) return;
  card->slot = slot;
  // Equipment holds its own copy of the bearer's slot, which would go stale if it did not follow
  // the move.
  if (Card* equipment = game_data->GetEquipCard(card->equipped_uid)) equipment->slot = slot;
  UpdateOngoing();
  RefreshData();
  onCardMoved(card, slot);
  resolve_queue.ResolveAll(kStepPause);
}

void GameLogic::CastAbility(Card* card, const AbilityData* ability) {
  if (!game_data->CanCastAbility(card, ability)) return;
  // With a target still to be picked, the entry is written then.
  if (ability->target != AbilityTarget::SelectTarget) AddHistory(card, GameAction::CastAbility, card, ability);
  card->RemoveStatus(StatusType::Stealth);
  TriggerCardAbility(ability, card);
  resolve_queue.ResolveAll();
}

void GameLogic::ShuffleDeck(Pile& cards) { Random::Shuffle(cards); }

void GameLogic::DrawCard(Player* player, int nb) {
  const int cards_max = GameplayData::Get()->cards_max;
  // Stops at the first limit reached. With cards_max at 10 and 9 cards in hand, a request for 3
  // draws one, and the other cards stay in the deck.
  for (int i = 0; i < nb && !player->cards_deck.empty() && std::ssize(player->cards_hand) < cards_max; ++i) {
    MoveTopCard(player->cards_deck, player->cards_hand);
  }
  onCardDrawn(nb);
}

void GameLogic::DrawDiscardCard(Player* player, int nb) {
  // These cards never enter the hand, so cards_max does not apply.
  for (int i = 0; i < nb && !player->cards_deck.empty(); ++i) MoveTopCard(player->cards_deck, player->cards_discard);
}

Card* GameLogic::SummonCard(Player* player, const CardData* card, const VariantData* variant, Slot slot) {
  // Checked before anything is created, so a taken slot leaves no stray card in the hand.
  if (!card || !slot.IsValid() || game_data->IsCardOnSlot(slot)) return nullptr;
  Card* summoned = SummonCardHand(player, card, variant);
  // The new card goes through the ordinary play path without its cost, so its play abilities and
  // the secrets react as they do to a card from the hand.
  PlayCard(summoned, slot, /*skip_cost=*/true);
  onCardSummoned(summoned, slot);
  return summoned;
}

Card* GameLogic::SummonCardHand(Player* player, const CardData* card, const VariantData* variant) {
  if (!card) return nullptr;
  // cards_max is not checked here. A hand that grows past it makes DrawCard draw nothing until it
  // shrinks.
  Card* summoned = player->cards_hand.emplace_back(Card::Create(card, variant, player));
  game_data->last_summoned = summoned->uid;
  return summoned;
}

Card* GameLogic::SummonCopy(Player* player, const Card* copy, Slot slot) {
  // Only the definition and the variant are passed on, not the original's damage or statuses.
  return SummonCard(player, copy->Data(), copy->Variant(), slot);
}

Card* GameLogic::SummonCopyHand(Player* player, const Card* copy) {
  return SummonCardHand(player, copy->Data(), copy->Variant());
}

Card* GameLogic::TransformCard(Card* card, const CardData* transform_to) {
  if (!card || !transform_to) return card;
  // The same Card object takes the new definition, so pointers to it stay valid.
  card->SetCard(transform_to, card->Variant());
  onCardTransformed(card);
  return card;
}

void GameLogic::EquipCard(Card* card, Card* equipment) {
  // Both must have one owner, because the equipment is filed with that player and UnequipAll looks
  // for it there.
  if (!card || !equipment || card->player_id != equipment->player_id) return;
  if (card->Data()->IsEquipment() || !equipment->Data()->IsEquipment()) return;
  // Must come before equipped_uid is overwritten, since the former equipment is found through that
  // id.
  UnequipAll(card);
  Player& player = OwnerOf(card);
  player.MoveCardTo(player.cards_equip, equipment);
  card->equipped_uid = equipment->uid;
  equipment->slot = card->slot;
}

void GameLogic::UnequipAll(Card* card) {
  if (Card* equipment = card ? OwnerOf(card).GetEquipCard(card->equipped_uid) : nullptr) {
    // The link is cut before the discard, so what the discard triggers no longer finds the
    // equipment on this card.
    card->equipped_uid = {};
    DiscardCard(equipment);
  }
}

void GameLogic::ChangeOwner(Card* card, Player* owner) {
  if (!card || !owner || card->player_id == owner->player_id) return;
  // Fetched before player_id changes, because OwnerOf goes by that field.
  Player& former = OwnerOf(card);
  if (card == former.hero) return;
  former.RemoveCardFromAllGroups(card);
  former.cards_all.GiveTo(owner->cards_all, card);
  card->player_id = owner->player_id;
  // Its equipment stays behind, and is discarded by the next ongoing update.
  card->equipped_uid = {};
}

void GameLogic::DiscardCard(Card* card) {
  // A second discard does nothing, so a card cannot set off its death triggers twice from the same
  // pile.
  if (!card || game_data->IsInDiscard(card)) return;
  // Must be read before the move, after which the card is no longer in play. A card discarded from
  // the hand or deck skips the death triggers below.
  const bool was_in_play = game_data->IsInPlay(card);
  UnequipAll(card);
  Player& player = OwnerOf(card);
  player.MoveCardTo(player.cards_discard, card);
  // Set after UnequipAll, whose nested discard writes the equipment's uid here first. The bearer
  // therefore ends up as the last destroyed.
  game_data->last_destroyed = card->uid;

  if (was_in_play) {
    TriggerCardAbilityType(AbilityTrigger::OnDeath, card);
    TriggerOtherCardsAbilityType(AbilityTrigger::OnDeathOther, card);
    TriggerSecrets(AbilityTrigger::OnDeathOther, card);
    UpdateOngoingCards();
  }
  cards_to_clear.push_back(card);
  onCardDiscarded(card);
}

}  // namespace DravikEngine::Gameplay
