// GameLogic: the rules engine, and the only code that changes a running match.
//
// A command that is illegal, or lacks a card, is ignored in silence. Whose turn it is, the caller checks. What a
// command sets off is queued, and runs as Update counts the pauses down. Random numbers are the calling thread's.
// Its operations are in flow.cpp, cards.cpp, combat.cpp, triggers.cpp, ongoing.cpp and selectors.cpp.
#pragma once

#include "base/event.h"
#include "base/pool.h"
#include "match/model/game.h"
#include "match/rules/resolve_queue.h"

namespace DravikEngine::Gameplay {

class GameLogic {
 public:
  // The highest cost that a player can choose.
  static constexpr int kMaxSelectedCost = 9;

  Event<> onGameStart;
  Event<Player*> onGameEnd;  // The winner; null for a draw.
  Event<> onTurnStart;
  Event<> onTurnPlay;
  Event<> onTurnEnd;
  Event<Card*, Slot> onCardPlayed;
  Event<Card*, Slot> onCardSummoned;
  Event<Card*, Slot> onCardMoved;
  Event<Card*> onCardTransformed;
  Event<Card*> onCardDiscarded;
  Event<int> onCardDrawn;  // How many were asked for.
  Event<int> onRollValue;
  Event<const AbilityData*, Card*> onAbilityStart;  // The ability and its caster; then, in the next three, its target.
  Event<const AbilityData*, Card*, Card*> onAbilityTargetCard;
  Event<const AbilityData*, Card*, Player*> onAbilityTargetPlayer;
  Event<const AbilityData*, Card*, Slot> onAbilityTargetSlot;
  Event<const AbilityData*, Card*> onAbilityEnd;
  Event<Card*, Card*> onAttackStart;  // The attacker and its target.
  Event<Card*, Card*> onAttackEnd;
  Event<Card*, Player*> onAttackPlayerStart;
  Event<Card*, Player*> onAttackPlayerEnd;
  Event<Card*, Card*> onSecretTrigger;  // The secret, and the card that set it off.
  Event<Card*, Card*> onSecretResolve;
  Event<> onRefresh;  // Clients should get the whole state.

  // The engine of a match, which must outlive it.
  explicit GameLogic(Game* game) : game_data(game), resolve_queue(game, false) {}
  // With `is_ai`, an engine for trying moves out: no pauses, no history, no log. SetData gives it a match.
  explicit GameLogic(bool is_ai) : resolve_queue(nullptr, is_ai), is_ai_predict(is_ai) {}
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  // What is queued refers to the old match: call ClearResolve too.
  void SetData(Game* game);
  void Update(float delta) { resolve_queue.Update(delta); }

  Game* GetGameData() const { return game_data; }
  Game* GameData() const { return game_data; }
  ResolveQueue& GetResolveQueue() { return resolve_queue; }
  void RefreshData() { onRefresh(); }
  void ClearResolve() { resolve_queue.Clear(); }
  bool IsResolving() const { return resolve_queue.IsResolving(); }
  float ResolveDelay() const { return resolve_queue.Delay(); }
  bool IsGameStarted() const { return game_data->HasStarted(); }
  bool IsGameEnded() const { return game_data->HasEnded(); }

  // Before the start. They replace all the player's cards, and skip those that have no definition.
  void SetPlayerDeck(Player* player, const DeckData* deck);
  void SetPlayerDeck(Player* player, const UserDeckData& deck);

  // The flow of the match. None of these does anything once it has ended.
  void StartGame();
  void StartTurn();
  void StartMainPhase();
  // Only in the main phase.
  void EndTurn();
  void StartNextTurn();
  // Cancels any selector, and ends the turn behind whatever is queued.
  void NextStep();
  // A seat, or -1 for a draw.
  void EndGame(int winner);
  void CheckForWinner();
  void ClearTurnData();

  // Commands.
  void PlayCard(Card* card, Slot slot, bool skip_cost = false);
  void MoveCard(Card* card, Slot slot, bool skip_cost = false);
  void CastAbility(Card* card, const AbilityData* ability);
  void AttackTarget(Card* attacker, Card* target, bool skip_cost = false);
  void AttackPlayer(Card* attacker, Player* target, bool skip_cost = false);

  // Answers to a selector. One that does not fit leaves it open.
  void SelectCard(Card* target);
  void SelectPlayer(Player* target);
  void SelectSlot(Slot target);
  void SelectChoice(int choice);
  void SelectCost(int select_cost);
  void CancelSelection();

  // What effects do to cards and players.
  void ShuffleDeck(Pile& cards);
  void DrawCard(Player* player, int nb = 1);
  void DrawDiscardCard(Player* player, int nb = 1);
  // Null when the slot is taken. A card that may not be played there stays in the hand.
  Card* SummonCard(Player* player, const CardData* card, const VariantData* variant, Slot slot);
  Card* SummonCardHand(Player* player, const CardData* card, const VariantData* variant);
  Card* SummonCopy(Player* player, const Card* copy, Slot slot);
  Card* SummonCopyHand(Player* player, const Card* copy);
  Card* TransformCard(Card* card, const CardData* transform_to);
  void EquipCard(Card* card, Card* equipment);
  void UnequipAll(Card* card);
  // Leaves the card in no pile.
  void ChangeOwner(Card* card, Player* owner);
  void DiscardCard(Card* card);
  void KillCard(Card* attacker, Card* target);
  void DamageCard(Card* target, int value);
  void DamageCard(Card* attacker, Card* target, int value, bool spell_damage = false);
  void DamagePlayer(Card* attacker, Player* target, int value);
  void HealCard(Card* target, int value);
  void HealPlayer(Player* target, int value);
  void ExhaustBattle(Card* attacker);
  void RedirectAttack(Card* attacker, Card* new_target);
  void RedirectAttack(Card* attacker, Player* new_target);
  int RollRandomValue(int dice) { return RollRandomValue(1, dice + 1); }
  // Below `max`.
  int RollRandomValue(int min, int max);

  // These only queue. Without a triggerer, the caster is its own.
  void TriggerCardAbility(const AbilityData* ability, Card* caster, Card* triggerer = nullptr);
  void TriggerCardAbility(const AbilityData* ability, Card* caster, Player* triggerer);
  // Tests the ability's conditions only when its turn comes.
  void TriggerAbilityDelayed(const AbilityData* ability, Card* caster, Card* triggerer = nullptr);
  void TriggerCardAbilityType(AbilityTrigger type, Card* caster, Card* triggerer = nullptr);
  void TriggerCardAbilityType(AbilityTrigger type, Card* caster, Player* triggerer);
  void TriggerOtherCardsAbilityType(AbilityTrigger type, Card* triggerer);
  void TriggerPlayerCardsAbilityType(Player* player, AbilityTrigger type);
  // At most one secret reacts: one of a player whose turn it is not, and one of `player`.
  bool TriggerSecrets(AbilityTrigger trigger, Card* trigger_card);
  bool TriggerPlayerSecrets(Player* player, AbilityTrigger trigger);

  // Recomputes every ongoing value from nothing, and discards what cannot live with the result.
  void UpdateOngoing();

 private:
  // Pauses, in seconds, in which clients show what has just happened.
  static constexpr float kStepPause = 0.2f;
  static constexpr float kPlayPause = 0.3f;
  static constexpr float kAbilityPause = 0.5f;
  static constexpr float kRollPause = 1.0f;

  // An operation of this engine as a queue's callback, small enough to need no allocation.
  template <auto operation>
  auto Stage() {
    return [this](auto... arguments) { (this->*operation)(arguments...); };
  }

  Player& OwnerOf(const Card* card) const { return game_data->players[card->player_id]; }

  void AddHistory(const Card* actor, std::uint16_t type, const Card* card, const auto&... details) {
    if (!is_ai_predict) OwnerOf(actor).AddHistory(type, card, details...);
  }

  void DealOpeningHand(Player& player, bool with_bonus);
  void ReadyCards(Player& player);
  void PlaceCard(Card* card, Slot slot);
  void TriggerPlayAbilities(Card* card);

  void ResolveAttack(Card* attacker, Card* target, bool skip_cost);
  void ResolveAttackHit(Card* attacker, Card* target, bool skip_cost);
  void ResolveAttackPlayer(Card* attacker, Player* target, bool skip_cost);
  void ResolveAttackPlayerHit(Card* attacker, Player* target, bool skip_cost);

  void TriggerWithEquipment(AbilityTrigger type, Card* caster, auto* triggerer);
  bool TriggerFirstSecret(const Player& player, AbilityTrigger trigger, Card* trigger_card);
  void ResolveSecret(AbilityTrigger trigger, Card* secret_card, Card* triggerer);

  void ResolveCardAbility(const AbilityData* ability, Card* caster, Card* triggerer);
  bool ResolveCardAbilitySelector(const AbilityData* ability, Card* caster);
  void ResolveCardAbilityPlayTarget(const AbilityData* ability, Card* caster);
  void ResolveCardAbilityPlayers(const AbilityData* ability, Card* caster);
  void ResolveCardAbilityCards(const AbilityData* ability, Card* caster);
  void ResolveCardAbilitySlots(const AbilityData* ability, Card* caster);
  void ResolveCardAbilityCardData(const AbilityData* ability, Card* caster);
  void ResolveCardAbilityNoTarget(const AbilityData* ability, Card* caster);
  void ResolveEffectTarget(const AbilityData* ability, Card* caster, Player* target);
  void ResolveEffectTarget(const AbilityData* ability, Card* caster, Card* target);
  void ResolveEffectTarget(const AbilityData* ability, Card* caster, Slot target);
  void ResolveEffectTarget(const AbilityData* ability, Card* caster, const CardData* target);
  void AfterAbilityResolved(const AbilityData* ability, Card* caster);

  void UpdateOngoingCards();
  void UpdateOngoingKills();
  void UpdateOngoingAbilities(Player& player, Card* card);
  void ApplyOngoingAbility(const AbilityData* ability, Player& player, Card* card);

  // The ability that waits for an answer, and its caster.
  struct Pending {
    const AbilityData* ability = nullptr;
    Card* caster = nullptr;
    explicit operator bool() const { return ability && caster; }
  };
  Pending GetPending(SelectorType selector) const;
  void ResolveSelection(Pending pending, auto target);
  void SelectOnBoard(auto target);
  void OpenSelector(SelectorType selector, Id ability_id, Card* caster);
  void GoToSelectTarget(const AbilityData* ability, Card* caster);
  void GoToSelectorCard(const AbilityData* ability, Card* caster);
  void GoToSelectorChoice(const AbilityData* ability, Card* caster);
  void GoToSelectorCost(Card* caster);
  void CloseSelector();
  void CancelPlayCard();

  Game* game_data = nullptr;
  ResolveQueue resolve_queue;
  bool is_ai_predict = false;

  ListSwap<Card*> card_array;
  ListSwap<Player*> player_array;
  ListSwap<Slot> slot_array;
  ListSwap<const CardData*> card_data_array;
  // Discarded since the last ongoing update. They keep their stats until then, so that a fight can finish.
  Pile cards_to_clear;
};

}  // namespace DravikEngine::Gameplay
