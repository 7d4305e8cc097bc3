// A match scene on its real in-app server, with the table laid by hand, so that a test reads like the game.
//
//   OpenTable();
//   const Uid imp = Board(kMe, "spark_imp");
//   Deal();
//   Drag(ViewOf(imp), "other_zone");
//
// After OpenTable it is seat 0's turn. Both seats keep their hero and deck, have 10 mana and no other cards, and the
// computer does not move.
#pragma once

#include "board/board_card.h"
#include "board/hand_card.h"
#include "client/game_client.h"
#include "server/game_server.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Testing {

class MatchScreen : public ScreenFixture {
 public:
  static constexpr int kMe = 0;
  static constexpr int kFoe = 1;

  MatchScreen();

  // Opens the scene as the match settings stand, and runs until the first turn can be played.
  void StartMatch(const std::string& scene = "Game");
  void OpenTable(const std::string& scene = "Game");

  // These change the server's match; Deal shows the changes. Column 0 is the first free one.
  Uid Put(int seat, PileType pile, std::string_view card_id);
  Uid Hand(int seat, std::string_view card_id) { return Put(seat, PileType::Hand, card_id); }
  Uid Board(int seat, std::string_view card_id, int x = 0);
  void Deal();

  // Long enough for a command to resolve, and for the cards to come to rest.
  void Resolve() { loop.RunFor(2); }

  // The server's own state. Online, a test says where that is.
  std::function<Server::GameServer&()> host;
  Game& Match() const { return host().GetGameData(); }
  Player& Seat(int seat) const { return Match().players.at(seat); }
  Card& CardOf(const Uid& uid) const { return *Match().GetCard(uid); }

  // On the board, or else in the hand. Throws if the card is not shown.
  static Node& ViewOf(const Uid& uid);
};

class MatchScreenTest : public testing::Test, public MatchScreen {};

}  // namespace DravikEngine::Testing
