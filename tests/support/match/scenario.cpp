/*
 * Builds a match by placing cards directly, then sends moves through the real engine. Each
 * placement ends by updating the ongoing effects, and each move ends in Settle, so a test sees a
 * state at rest that has been checked for consistency.
 */
#include "support/match/scenario.h"

#include <gtest/gtest.h>

#include "support/match/random_play.h"

namespace DravikEngine::Testing {

Scenario::Scenario(const std::function<void()>& load_content, std::string_view deck_card) {
  // Has to come first, because Put looks its cards up in the loaded content.
  if (load_content) load_content();
  game.state = GameState::Play;
  game.phase = GamePhase::Main;
  game.turn_count = 1;
  for (Player& player : game.players) {
    player.hp = player.hp_max = 20;
    player.mana = player.mana_max = 10;
    for (int i = 0; i < 3; ++i) Put(player, PileType::Deck, deck_card);
  }
}

Card* Scenario::Put(Player& player, PileType pile, std::string_view card_id) {
  const CardData* data = CardData::Get(card_id);
  if (!data) throw std::invalid_argument(fmt::format("there is no card \"{}\"", card_id));
  Card* card = Card::Create(data, VariantData::GetDefault(), &player);
  // Without such a pile the card lies in none, and the caller places it, as Board does.
  if (Pile* cards = player.GetPile(pile)) cards->push_back(card);
  logic.UpdateOngoing();
  return card;
}

Card* Scenario::Board(Player& player, std::string_view card_id, int x) {
  std::vector<Slot> free;
  Card* card = Put(player, PileType::None, card_id);
  // A full side makes at(0) throw. The slot is set before the update, so that ongoing effects see
  // the card in its place.
  card->slot = x == 0 ? player.GetEmptySlots(free).at(0) : Slot(x, 1, player.player_id);
  player.cards_board.push_back(card);
  logic.UpdateOngoing();
  return card;
}

Card* Scenario::Hero(Player& player, std::string_view card_id) {
  player.hero = Put(player, PileType::None, card_id);
  logic.UpdateOngoing();
  return player.hero;
}

Card* Scenario::Equip(Card* bearer, std::string_view card_id) {
  Card* equipment = Put(*game.GetPlayer(bearer->player_id), PileType::None, card_id);
  logic.EquipCard(bearer, equipment);
  logic.UpdateOngoing();
  return equipment;
}

void Scenario::Do(const Move& move) {
  if (Refuses(move)) ADD_FAILURE() << "refused: " << Describe(game, move);
}

// The move is really made: one that is accepted stays made. The comparison comes before Settle,
// and a queue that is still resolving counts as acceptance.
bool Scenario::Refuses(const Move& move) {
  const Bytes before = WriteObject(game);
  Apply(logic, move);
  const bool refused = !logic.IsResolving() && WriteObject(game) == before;
  Settle();
  return refused;
}

void Scenario::Settle() {
  // Whatever is left after this is stepped through below.
  logic.GetResolveQueue().ResolveAll();
  while (logic.IsResolving()) logic.Update(1);
  EXPECT_EQ(FindInconsistency(game), "");
}

std::vector<std::string> Ids(const Pile& pile) {
  std::vector<std::string> ids;
  for (const Card* card : pile) ids.push_back(card->card_id.str());
  return ids;
}

}  // namespace DravikEngine::Testing
