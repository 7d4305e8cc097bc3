// The rules engine: decks, the start of the match, turns, and its end.
#include "base/log.h"
#include "match/data/gameplay_data.h"
#include "match/rules/game_logic.h"

namespace DravikEngine::Gameplay {

void GameLogic::SetData(Game* game) {
  game_data = game;
  resolve_queue.SetData(game);
  // These pointers belong to the former match and must not reach the next ongoing update.
  cards_to_clear.clear();
}

void GameLogic::SetPlayerDeck(Player* player, const DeckData* deck) {
  if (!player || !deck) return;
  player->RemoveAllCards();
  // DealOpeningHand later uses this id to find out whether the deck is a puzzle.
  player->deck = deck->id;

  const VariantData* variant = VariantData::GetDefault();
  if (deck->hero) player->hero = Card::Create(deck->hero, variant, player);
  for (const CardData* card : deck->cards) {
    if (card) player->cards_deck.push_back(Card::Create(card, variant, player));
  }

  // The cast gives null for an ordinary deck, which then skips to the shuffle.
  if (const auto* puzzle = dynamic_cast<const DeckPuzzleData*>(deck)) {
    for (const DeckCardSlot& placed : puzzle->board_cards) {
      if (!placed.card) continue;
      // Puzzle cards are put on the board directly, without PlayCard, so they cost nothing and set
      // off no play abilities.
      Card* card = player->cards_board.emplace_back(Card::Create(placed.card, variant, player));
      card->slot = Slot(placed.slot, Slot::GetP(player->player_id));
    }
    // The deck keeps its listed order, so its first card is the first one drawn.
    if (puzzle->dont_shuffle_deck) return;
  }
  ShuffleDeck(player->cards_deck);
}

void GameLogic::SetPlayerDeck(Player* player, const UserDeckData& deck) {
  if (!player) return;
  player->RemoveAllCards();
  player->deck = deck.tid;

  // Gives null when either the card or its variant is unknown. The hero can therefore be null,
  // which ReadyCards allows for.
  const auto create = [player](const UserCardData& line) {
    const CardData* card = CardData::Get(line.tid);
    const VariantData* variant = VariantData::Get(line.variant);
    return card && variant ? Card::Create(card, variant, player) : nullptr;
  };
  player->hero = create(deck.hero);
  for (const UserCardData& line : deck.cards) {
    // Each copy is a separate Card: a quantity of 3 makes three, and 0 makes none.
    for (int copy = 0; copy < line.quantity; ++copy) {
      if (Card* card = create(line)) player->cards_deck.push_back(card);
    }
  }
  ShuffleDeck(player->cards_deck);
}

void GameLogic::StartGame() {
  if (IsGameEnded()) return;
  Game& game = *game_data;
  const LevelData* level = game.settings.GetLevel();
  const LevelFirst starter = level ? level->first_player : LevelFirst::Random;

  game.state = GameState::Play;
  game.first_player = starter == LevelFirst::Player ? 0 : starter == LevelFirst::AI ? 1 : Random::Next(2);
  game.current_player = game.first_player;
  game.turn_count = 1;
  for (Player& player : game.players) {
    // The bonus makes up for going second only when the starter was drawn at random. A level that
    // fixes the starter gives none.
    DealOpeningHand(player, starter == LevelFirst::Random && player.player_id != game.first_player);
  }

  RefreshData();
  onGameStart();
  StartTurn();
}

void GameLogic::DealOpeningHand(Player& player, bool with_bonus) {
  const GameplayData& rules = *GameplayData::Get();
  const DeckPuzzleData* puzzle = DeckPuzzleData::Get(player.deck);
  // A puzzle deck brings its own starting values; otherwise the lookup is null and the general
  // rules apply. StartTurn adds mana_per_turn before the first turn is played, so this is the mana
  // before that gain.
  player.hp = player.hp_max = puzzle ? puzzle->start_hp : rules.hp_start;
  player.mana = player.mana_max = puzzle ? puzzle->start_mana : rules.mana_start;
  DrawCard(&player, puzzle ? puzzle->start_cards : rules.cards_start);
  if (with_bonus && rules.second_bonus) {
    // Added directly after the draw, so the hand limit does not hold it back.
    player.cards_hand.push_back(Card::Create(rules.second_bonus, VariantData::GetDefault(), &player));
  }
}

void GameLogic::StartTurn() {
  // Also stops the call from StartNextTurn when its check for a winner has just ended the match.
  if (IsGameEnded()) return;
  Game& game = *game_data;
  const GameplayData& rules = *GameplayData::Get();

  // Must come first: it empties the queue, and would otherwise throw away the triggers queued
  // below.
  ClearTurnData();
  game.phase = GamePhase::StartTurn;
  onTurnStart();
  RefreshData();

  Player& player = *game.GetActivePlayer();
  // The first player draws nothing on the opening turn. The others do, although turn_count is
  // still 1 for them.
  if (game.turn_count > 1 || player.player_id != game.first_player) DrawCard(&player, rules.cards_per_turn);
  // Unspent mana is not carried over. With a maximum of 3, a gain of 1 and a cap of 10, both
  // values become 4; at 10 they stay there.
  player.mana = player.mana_max = std::min(player.mana_max + rules.mana_per_turn, rules.mana_max);
  game.turn_timer = rules.turn_duration;
  player.history_list.clear();
  player.hp -= player.GetStatusValue(StatusType::Poisoned);
  ReadyCards(player);
  UpdateOngoing();

  TriggerPlayerCardsAbilityType(&player, AbilityTrigger::StartOfTurn);
  TriggerPlayerSecrets(&player, AbilityTrigger::StartOfTurn);
  // Queued behind the start-of-turn triggers. Until it runs, the phase is not Main and EndTurn
  // refuses to act.
  resolve_queue.AddCallback(Stage<&GameLogic::StartMainPhase>());
  resolve_queue.ResolveAll(kStepPause);
}

void GameLogic::ReadyCards(Player& player) {
  if (player.hero) player.hero->Refresh();
  // Backwards, since poison may take the card off the board.
  for (std::size_t i = player.cards_board.size(); i-- > 0;) {
    // With three cards the index runs 2, 1, 0, so taking out card 2 leaves cards 1 and 0 where
    // they were.
    Card* card = player.cards_board[i];
    // A sleeping card is not refreshed. Damage dealt by an attacker can wake it in DamageCard.
    if (!card->HasStatus(StatusType::Sleep)) card->Refresh();
    if (card->HasStatus(StatusType::Poisoned)) DamageCard(card, card->GetStatusValue(StatusType::Poisoned));
  }
}

void GameLogic::StartMainPhase() {
  if (IsGameEnded()) return;
  game_data->phase = GamePhase::Main;
  onTurnPlay();
  RefreshData();
}

void GameLogic::EndTurn() {
  Game& game = *game_data;
  // The phase changes just below, so a repeated call in the same turn does nothing.
  if (IsGameEnded() || game.phase != GamePhase::Main) return;
  game.selector = SelectorType::None;
  game.phase = GamePhase::EndTurn;

  // Durations go down for every player at the end of each turn, not only for the one whose turn it
  // was. With two players, that is twice a round.
  for (Player& player : game.players) {
    player.ReduceStatusDurations();
    for (Card* card : player.cards_board) card->ReduceStatusDurations();
    for (Card* card : player.cards_equip) card->ReduceStatusDurations();
  }
  // Triggered after the durations are reduced, so a status that these abilities grant is not
  // shortened this turn.
  TriggerPlayerCardsAbilityType(game.GetActivePlayer(), AbilityTrigger::EndOfTurn);

  onTurnEnd();
  RefreshData();
  resolve_queue.AddCallback(Stage<&GameLogic::StartNextTurn>());
  resolve_queue.ResolveAll(kStepPause);
}

void GameLogic::StartNextTurn() {
  if (IsGameEnded()) return;
  Game& game = *game_data;
  game.current_player = (game.current_player + 1) % game.settings.nb_players;
  // turn_count counts rounds, not single turns. If seat 1 began, passing from 1 to 0 leaves it
  // alone, and passing from 0 to 1 raises it.
  if (game.current_player == game.first_player) ++game.turn_count;
  CheckForWinner();
  StartTurn();
}

void GameLogic::NextStep() {
  if (IsGameEnded()) return;
  // The queue must not run before the callback is in it, or that could end the next player's turn instead.
  CloseSelector();
  resolve_queue.AddCallback(Stage<&GameLogic::EndTurn>());
  // If the main phase is over when the callback runs, EndTurn does nothing.
  resolve_queue.ResolveAll();
}

void GameLogic::EndGame(int winner) {
  if (IsGameEnded()) return;
  Game& game = *game_data;
  game.selector = SelectorType::None;
  // Once the match has ended, current_player holds the winner's seat, or -1 for a draw.
  game.current_player = winner;
  game.state = GameState::GameEnded;
  game.phase = GamePhase::None;
  // Whatever was still queued is dropped before the event goes out, so no leftover ability can act
  // on a finished match.
  resolve_queue.Clear();
  onGameEnd(game.GetPlayer(winner));
  RefreshData();
}

void GameLogic::CheckForWinner() {
  if (IsGameEnded()) return;
  int count_alive = 0;
  int survivor = -1;
  for (const Player& player : game_data->players) {
    if (player.IsDead()) continue;
    ++count_alive;
    survivor = player.player_id;
  }
  // With one player alive, survivor is that seat. If all fell together, it is still -1, and the
  // match ends in a draw.
  if (count_alive > 1) return;
  if (!is_ai_predict) Log::Info("CheckForWinner count_alive == {}", count_alive);
  EndGame(survivor);
}

void GameLogic::ClearTurnData() {
  Game& game = *game_data;
  game.selector = SelectorType::None;
  // Drops everything still queued, so call this only when the old turn has nothing left to
  // resolve.
  resolve_queue.Clear();
  card_array.Clear();
  player_array.Clear();
  slot_array.Clear();
  card_data_array.Clear();
  game.selected_value = 0;
  game.last_played = game.last_target = game.last_destroyed = game.last_summoned = game.ability_triggerer = {};
  game.ability_played.clear();
  // Lets a card with Fury attack twice again in the new turn.
  game.cards_attacked.clear();
}

int GameLogic::RollRandomValue(int min, int max) {
  // The upper bound is excluded: a six-sided die calls this with 1 and 7 and gets 1 to 6. The
  // result is also kept in the match data, besides being returned.
  game_data->rolled_value = Random::Next(min, max);
  onRollValue(game_data->rolled_value);
  resolve_queue.SetDelay(kRollPause);
  return game_data->rolled_value;
}

}  // namespace DravikEngine::Gameplay
