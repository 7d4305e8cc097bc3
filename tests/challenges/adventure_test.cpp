// The adventure panel in the menu, against the stand-in's challenges.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "challenges/adventure_panel.h"
#include "client/game_client.h"
#include "config/settings.h"
#include "server/game_server.h"
#include "server/local/server_manager_local.h"
#include "support/menu/menu_fixture.h"
#include "support/server/match_server.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using testing::ElementsAre;

class AdventureTest : public Testing::MenuTest {
 protected:
  using MenuTest::MenuTest;

  void OpenAdventure() {
    Click("adventure");
    WaitFor("adventure_panel/matches");
    Settle();
  }

  void Select(const std::string& title) { Click("adventure_panel/cards/" + title); }

  // Returns the titles of all marked cards, not just the first, so that a test also sees whether
  // selecting one card has cleared the mark on the one before.
  static std::vector<std::string> MarkedCards() {
    std::vector<std::string> titles;
    for (const ChallengeCardView* card : AdventurePanel::Get()->FindAll<ChallengeCardView>()) {
      if (card->enableObj->IsActive()) titles.push_back(card->_title->GetText());
    }
    return titles;
  }
};

TEST_F(AdventureTest, SomeChallengesAreRefusedAndOneIsPlayedForItsPrizes) {
  const Testing::MatchServer server(services);
  Settings::Overlay(R"({"GameplayData": {"aiDelayForMatchMaking": [1, 1]}})");
  const auto ann = SignIn("ann");
  OpenMenu();
  OpenAdventure();
  EXPECT_THAT(MarkedCards(), ElementsAre("Open Lists"));
  Screenshot("adventure_open");

  // One challenge for each obstacle: too little XP, a lock and a fee that ann cannot pay. Each
  // shows its reason and offers no accept button.
  for (const auto& [title, refusal] : {std::pair{"Journeyman's Trial", "You need at leat 300"},
                                       {"The Dragon's Hoard", "Match is locked By the Server"},
                                       {"Winter Crown", "Not enough ZKT"}}) {
    Select(title);
    EXPECT_THAT(MarkedCards(), ElementsAre(title));
    EXPECT_EQ(TextOf("detail/issue"), refusal);
    EXPECT_FALSE(IsShown("detail/accept"));
  }
  Screenshot("adventure_refused");

  // Written straight to the database. The XP goes to exactly the 300 that the refusal named,
  // because reaching the bound is enough. The panel is then closed and opened again to work from
  // the changed account.
  services.Sql("UPDATE users SET xp = 300; INSERT INTO user_cards VALUES ('" + ann.id +
               "', 'spark_imp', 'standard', 1)");
  Click("adventure_panel/back");
  Settle();
  OpenAdventure();
  EXPECT_EQ(AdventurePanel::Get()->FindAll<ChallengeCardView>().size(), 6u);
  Select("Journeyman's Trial");
  Click("detail/accept");

  // The client exists only once the match has been entered, so each part of the condition guards
  // the next.
  const auto playing = [] {
    return GameClient::Get() && GameClient::Get()->IsReady() && GameClient::Get()->GetGameData()->HasStarted();
  };
  ASSERT_TRUE(loop.RunInRealTimeUntil(playing));
  EXPECT_EQ(GameClient::ai_settings.ai_level, 8);
  Server::GameServer& host = *loop.Find<Server::ServerManagerLocal>()->GetGame();
  // Set on the host's own match, not on the client's copy, because the server decides who has won.
  // The turns ended below let play go on until it does.
  host.GetGameData().players[1].hp = 0;
  // Both action and condition: each poll ends the turn if it is ann's, then reports whether the
  // match is over.
  const auto end_turn_until_over = [&] {
    if (GameClient::Get()->IsYourTurn()) GameClient::Get()->EndTurn();
    return GameClient::Get()->GetGameData()->HasEnded();
  };
  // Longer than the opponent's turn can last, should it begin.
  ASSERT_TRUE(loop.RunUntil(end_turn_until_over, 300));
  WaitFor("end_panel");
  loop.RunFor(2);
  Screenshot("adventure_won");
  for (const char* prize : {"200 XP", "80 QXL", "15 ELO"}) EXPECT_TRUE(ShowsText(prize)) << prize;
  // The XP was raised to 300 above, so the prize of 200 makes 500.
  EXPECT_THAT(services.Sql("SELECT xp, elo, victories FROM users WHERE username = 'ann'"),
              ElementsAre("500", "1015", "1"));
}

TEST_F(AdventureTest, AnOutageCanBeRetriedAndLeavingThePlayTabClosesThePanel) {
  SignIn("ann");
  OpenMenu();
  services.Stop();
  Click("adventure");
  WaitFor("The challenges could not be loaded.");
  Settle();
  Screenshot("adventure_failed");

  services.Start();
  Click("adventure_panel/Retry");
  WaitFor("detail/accept");
  Click("leaderboard_tab");
  Settle();
  EXPECT_FALSE(IsShown("adventure_panel"));
}

class StakedAgainstTheComputerTest : public AdventureTest {
 protected:
  // The first challenge allows the computer and costs 60 zkt, the second does not mention
  // botAllowed, and the third allows the computer but is locked. The last two are free, so a
  // refusal there cannot come from the fee.
  StakedAgainstTheComputerTest()
      : AdventureTest(R"({"StandInChallenges": [
    {"id": 1, "availableTime": 1, "botAllowed": true, "conditions": [], "entries": [{"coin": "zkt", "amount": 60}],
     "rewards": {"winner": {"zkt": 15}, "looser": {}}},
    {"id": 2, "availableTime": 1, "conditions": [], "entries": [], "rewards": {}},
    {"id": 3, "availableTime": 1, "botAllowed": true, "isLock": true, "conditions": [], "entries": [], "rewards": {}}
  ]})") {}
};

TEST_F(StakedAgainstTheComputerTest, TheBackEndTakesTheFeeAndPaysOnlyItsOwnPlayerOnce) {
  const auto ann = services.Register("ann");
  const auto bob = services.Register("bob");
  // The doubled braces print as single ones. The format text is a variable and not a constant, so
  // it has to pass through fmt::runtime.
  const auto add = [&](const char* tid, const char* player, int challenge) {
    const auto body = R"({{"tid": "{}", "players": ["{}"], "mode": "casual", "matchId": {}}})";
    return services
        .Post("/accounts/matches/p2p/add/client", fmt::format(fmt::runtime(body), tid, player, challenge), ann.token)
        .status;
  };
  const auto complete = [&](const Testing::StandIn::Account& by, const char* winner = "ann") {
    const auto body = fmt::format(R"({{"tid": "a", "winner": "{}"}})", winner);
    return services.Post("/accounts/matches/p2p/complete/client", body, by.token).status;
  };

  // The token is ann's, so she cannot enter bob.
  EXPECT_EQ(add("a", "bob", 1), 403);
  EXPECT_EQ(add("a", "ann", 2), 403);
  EXPECT_EQ(add("a", "ann", 3), 403);
  EXPECT_EQ(add("a", "ann", 1), 200);
  // The first fee left 100 - 60 = 40 zkt, too little for another 60.
  EXPECT_EQ(add("b", "ann", 1), 402);
  EXPECT_EQ(complete(bob), 404);
  EXPECT_EQ(complete(ann), 200);
  EXPECT_EQ(complete(ann), 200) << "the same result again";
  EXPECT_EQ(complete(ann, ""), 409);
  // One fee and one prize make 55. A second payment for the repeated result would make 70.
  EXPECT_EQ(services.Record(ann)["zkt"].AsInteger(), 100 - 60 + 15);
}

}  // namespace
}  // namespace DravikEngine::UI
