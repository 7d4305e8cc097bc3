// Scenario: a match set up by hand, so that a test reads like the table.
//
//   Card* ogre = Board(foe, "ogre");
//   Do(Play(Hand(me, "bolt"), ogre->slot));
//   EXPECT_EQ(ogre->GetHP(), 2);
//
// It starts in the main phase of seat 0 (`me`). Each seat has 20 hp, 10 mana, no hero, and three cards in its deck.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/match/content.h"
#include "support/match/moves.h"

namespace DravikEngine::Testing {

class Scenario {
 public:
  // With the fixture's cards.
  Scenario() : Scenario(UseFixtureContent) {}
  // With what `load_content` loads; null keeps what is loaded.
  explicit Scenario(const std::function<void()>& load_content, std::string_view deck_card = "recruit");

  // These place a new card, ready for use, without playing it. Column 0 is the first free one.
  Card* Board(Player& player, std::string_view card_id, int x = 0);
  Card* Hand(Player& player, std::string_view card_id) { return Put(player, PileType::Hand, card_id); }
  Card* Hero(Player& player, std::string_view card_id);
  Card* Equip(Card* bearer, std::string_view card_id);
  Card* Put(Player& player, PileType pile, std::string_view card_id);

  // Makes the move and lets all that follows resolve. A refusal fails the test.
  void Do(const Move& move);
  // Whether the move changed nothing.
  bool Refuses(const Move& move);
  void Settle();

  Game game{"scenario", 2};
  Gameplay::GameLogic logic{&game};
  Player& me = game.players[0];
  Player& foe = game.players[1];
};

// The card ids of a pile.
std::vector<std::string> Ids(const Pile& pile);

}  // namespace DravikEngine::Testing
