// The board as the second seat and an observer see it, on the real dedicated server.
#include <deque>
#include <thread>

#include "accounts/authenticator.h"
#include "board/opponent_hand.h"
#include "match/data/gameplay_data.h"
#include "net/messages.h"
#include "startup/game_services.h"
#include "support/board/match_screen.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {
namespace {

using namespace Client;

class Seats : public MatchScreenTest {
 protected:
  static constexpr const char* kMatch = "duel";

  Seats() {
    GameServices::Provide();
    EXPECT_TRUE(loop.Await(Authenticator::Get()->Register("me@example.org", "myself", "a secret")));
  }

  // This process's clock runs slowly meanwhile, so that on a slow machine the client does not give up on the server.
  void Await(const std::function<bool()>& done) {
    // Each poll that finds nothing sleeps 5 ms and returns false. At 0.001 seconds of loop time a
    // frame, the limit of 8 seconds is about 8000 polls, which gives the server at least 40
    // seconds of real time.
    const double frame_time = std::exchange(loop.frame_time, 0.001);
    const auto pause = [] { return std::this_thread::sleep_for(std::chrono::milliseconds(5)), false; };
    if (!loop.RunUntil([&] { return done() || pause(); }, 8)) throw std::runtime_error("the server did not answer");
    loop.frame_time = frame_time;
  }

  // Twenty copies of one card, so it does not matter which of them a hand begins with.
  static UserDeckData Deck(const char* card) {
    return GameplayData::GenerateDeck("deck", "Deck", CardData::Get("brenna"), {20, CardData::Get(card)});
  }

  // The first client to sit gets seat 0. Settings go out only once the seat has been given.
  TestClient& Sit(const std::string& name, const char* card) {
    TestClient& client = others.emplace_back(services.Register(name));
    client.Connect();
    Await([&] { return client.IsConnected(); });
    client.Join(kMatch);
    Await([&] { return client.Seat().has_value(); });
    client.SendSettings(Deck(card));
    return client;
  }

  void Enter(const std::string& scene, GameType type) {
    GameClient::game_settings = {.game_uid = kMatch, .nb_players = 2, .game_type = type};
    GameClient::player_settings.deck = Deck("Soldire_recruit");
    LoadScene(scene);
    Await([&] { return GameClient::Get()->IsReady() && Copy().phase == GamePhase::Main; });
  }

  void AwaitTurn(int seat) {
    Await([&] { return Copy().current_player == seat && Copy().phase == GamePhase::Main; });
  }

  // The other client's turn: one card onto its first slot.
  Uid PlayAndPass(TestClient& client) {
    // Needs a client that Sit has seated, a card in its hand and its first slot free. It waits for
    // the screen's own copy to show the card, not the sender's, before the turn is ended.
    const int seat = *client.Seat();
    AwaitTurn(seat);
    const Uid card = Copy().players[seat].cards_hand.front()->uid;
    client.Command(GameAction::PlayCard, MsgPlayCard{card, Slot(1, 1, seat)});
    Await([&] { return Copy().GetBoardCard(card) != nullptr; });
    client.Command(GameAction::EndTurn);
    AwaitTurn(1 - seat);
    return card;
  }

  // Asked for anew on each use: a whole-state refresh replaces the copy, and pointers into the old
  // one last only for the frame.
  static Game& Copy() { return *GameClient::Get()->GetGameData(); }

  void ExpectHandOf(int seat) {
    ASSERT_EQ(HandCard::GetAll().size(), Copy().players[seat].cards_hand.size());
    for (const HandCard* view : HandCard::GetAll()) EXPECT_EQ(view->GetCard()->player_id, seat);
    EXPECT_EQ(HandCardBack::GetAll().size(), Copy().players[1 - seat].cards_hand.size());
  }

  bool IsOn(const Uid& card, const Target& zone) { return Distance(CentreOf(ViewOf(card)), CentreOf(zone)) < 1; }

  StandIn services;
  MatchServer server{services, R"({"GameplayData": {"turn_duration": 900}})"};
  // A deque, because Sit hands out references, and a growing vector would move its elements.
  // Declared last, so the clients are destroyed before the server, and the server before the
  // services it was given.
  std::deque<TestClient> others;
};

TEST_F(Seats, TheSecondSeatPlaysFromTheLowerSide) {
  TestClient& ann = Sit("ann", "spark_imp");
  Enter("Game", GameType::Multiplayer);
  ASSERT_EQ(GameClient::Get()->GetPlayerID(), 1);
  // Either seat may begin. When it is this one, the turn is passed on, so that ann plays first in
  // both cases.
  if (Copy().current_player == 1) GameClient::Get()->EndTurn();
  const Uid hers = PlayAndPass(ann);
  Resolve();
  ExpectHandOf(1);

  const Uid mine = Copy().players[1].cards_hand.front()->uid;
  Drag(ViewOf(mine), "own_slot_2");
  Await([&] { return Copy().GetBoardCard(mine) != nullptr; });
  Resolve();
  EXPECT_EQ(Copy().GetCard(mine)->slot, Slot(2, 1, 1));
  EXPECT_TRUE(IsOn(mine, "own_slot_2"));
  EXPECT_TRUE(IsOn(hers, "other_slot_1"));
  Screenshot("second_seat");
}

TEST_F(Seats, AnObserverStartsOnHisFriendsSideAndCanChangeSides) {
  // Braced elements are evaluated from left to right, so ann takes seat 0 and bob seat 1, and the
  // array index is the seat.
  TestClient* seats[] = {&Sit("ann", "spark_imp"), &Sit("bob", "moon_jelly")};
  GameClient::observe_user = "bob";
  Enter("GameRows", GameType::Observer);
  Uid played[2];
  // The list is built once, before the loop, so it still names both seats in playing order after
  // current_player has changed.
  for (const int seat : {Copy().current_player, 1 - Copy().current_player}) played[seat] = PlayAndPass(*seats[seat]);
  Resolve();
  ExpectHandOf(1);
  EXPECT_TRUE(IsOn(played[1], "own_row"));
  EXPECT_TRUE(IsOn(played[0], "other_row"));
  Screenshot("observer");

  GameClient::Get()->SetObserverMode(0);
  Resolve();
  ExpectHandOf(0);
  EXPECT_TRUE(IsOn(played[0], "own_row"));
  EXPECT_TRUE(IsOn(played[1], "other_row"));
}

}  // namespace
}  // namespace DravikEngine::Testing
