// The ways out of a match: its end with its rewards, quitting, resigning, and a lost connection.
#include "accounts/authenticator.h"
#include "config/settings.h"
#include "hud/end_game_panel.h"
#include "hud/game_ui.h"
#include "hud/player_ui.h"
#include "match/ai/ai_config.h"
#include "match/data/gameplay_data.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "startup/game_services.h"
#include "startup/internet_connection_test.h"
#include "support/board/match_screen.h"
#include "support/io/scripted_http_server.h"
#include "support/server/match_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;

class EndingTest : public Testing::MatchScreenTest {
 protected:
  EndingTest() {
    // Only the way there matters.
    for (const char* scene : {"Menu", "LoginMenu"}) loop.AddScene(scene, [] {});
    // Keeps the order and the repeats, so a test can compare the whole list and notice a menu that
    // was loaded twice.
    loop.onSceneLoaded.Subscribe([this](const std::string& name) { scenes.push_back(name); });
    // These settings are static, so they are set for each test before a table is opened.
    GameClient::player_settings.deck = Deck();
    GameClient::ai_settings.deck = Deck();
  }

  static UserDeckData Deck() { return UserDeckData(*DeckData::Get("starter_ember")); }

  // For waits on the match server and its clients, whose messages need real time. Tests without
  // them use the loop's own clock through RunUntil and RunFor.
  bool Until(const std::function<bool()>& done, double seconds = 60) { return loop.RunInRealTimeUntil(done, seconds); }

  // Signed in, with the connection's watchdog asking `probe`, which answers until told otherwise.
  void OpenTableWatchedBy(Testing::StandIn& services, Testing::ScriptedHttpServer& probe) {
    SignIn(services);
    probe.On("*", {});
    // Has to be in place before OpenTable, so that the match's watchdog finds this address.
    Settings::Overlay(R"({"connection_probe_url": ")" + probe.Url("/") + "\"}");
    // Longer frames make the long waits cheap: 29 seconds take about 290 frames.
    loop.frame_time = 0.1;
    OpenTable();
  }

  // Provide comes after the services are there and before the Authenticator is used. The account
  // is returned because its token is needed for Register, for Record and for a second window.
  Testing::StandIn::Account SignIn(const Testing::StandIn& services) {
    const auto account = services.Register("ann");
    GameServices::Provide();
    EXPECT_TRUE(loop.Await(Authenticator::Get()->Login("ann", account.password)));
    loop.Await(Authenticator::Get()->LoadUserData());
    return account;
  }

  // A match server with its services, and bob, who plays against ann there.
  struct OnlineDuel {
    // Declared first because the server and bob are built from it. Members are destroyed in
    // reverse order, so both are gone before the services are.
    Testing::StandIn services;
    // A turn of 900 seconds does not run out while a test waits in real time.
    Testing::MatchServer server{services, R"({"GameplayData": {"turn_duration": 900}})"};
    Testing::TestClient bob{services.Register("bob")};
    Testing::StandIn::Account ann;
  };

  // Ann is signed in for an online match, and bob waits in it, playing by himself.
  [[nodiscard]] bool BobWaitsOnline(OnlineDuel& duel) {
    duel.ann = SignIn(duel.services);
    Testing::TestClient& bob = duel.bob;
    GameClient::game_settings.game_type = GameType::Multiplayer;
    bob.Connect();
    if (!Until([&] { return bob.IsConnected(); })) return false;
    bob.Join("test");
    bob.PlayByItself(Deck());
    // Bob's seat is ready before ann loads the scene, so her side does not wait for an opponent.
    return Until([&] { return bob.Count(GameAction::PlayerReady) > 0; });
  }

  // As the menu does for a quick match that found nobody.
  static void Register(const Testing::StandIn& services, const Testing::StandIn::Account& account) {
    ASSERT_EQ(services
                  .Post("/accounts/matches/p2p/add/client",
                        R"({"tid":"test","players":["ann"],"mode":"casual","matchId":1})", account.token)
                  .status,
              200);
  }

  // Puts the prizes in the store, from which the end of the match takes them. Tests check
  // afterwards that the store is empty.
  static void CachePrizes(const ChallengePrizes::Rewards& prizes) {
    CachReward reward;
    reward.Initialize(prizes, 1);
    reward.SaveToStore();
  }

  // The match ends with the turn.
  void EndWithDead(std::initializer_list<int> seats) {
    // One dead seat gives the other the win; both together give a tie.
    for (const int seat : seats) Seat(seat).hp = 0;
    Click("end_turn");
    WaitFor("end_panel");
    Resolve();
  }

  // Sets the level before the table is opened, as the match is made from these settings.
  void WinLevel(const std::string& level) {
    GameClient::game_settings.game_type = GameType::Adventure;
    GameClient::game_settings.level = level;
    OpenTable();
    EndWithDead({kFoe});
  }

  void LeaveBy(const std::string& button, const std::string& scene = "Menu") {
    Click(button);
    Resolve();
    EXPECT_EQ(loop.SceneName(), scene);
  }

  // Ann's other window plays this match, or another one: this window says what became of its match, and leaves it to
  // the other window without coming back. In another match, bob is given the win.
  void LeaveToAnotherWindow(const std::string& other_match, const std::string& told, const std::string& screenshot) {
    OnlineDuel duel;
    ASSERT_TRUE(BobWaitsOnline(duel));
    LoadScene("Game");
    ASSERT_TRUE(Until([&] { return GameClient::Get()->IsYourTurn() && !IsShown("load_panel"); }));

    // Uses ann's account, so to the server this is the same player on a second connection.
    Testing::TestClient other_window(duel.ann);
    other_window.Connect();
    ASSERT_TRUE(Until([&] { return other_window.IsConnected(); }));
    other_window.Join(other_match);
    ASSERT_TRUE(Until([&] { return ShowsText(told); }));
    EXPECT_TRUE(GameClient::Get()->HasLeftMatch());
    // Leaving must also shut the network down, or the game would try to take the seat back.
    EXPECT_FALSE(DravikNetwork::Get()->IsActive());
    // Longer than the game waits between tries to reconnect.
    const int tries = log.Count("ConnectToServer.........................");
    // The count was taken just before, so a rise within 8 seconds means that a new attempt was
    // made. The wait is expected to run out.
    EXPECT_FALSE(Until([&] { return log.Count("ConnectToServer.........................") > tries; }, 8));
    EXPECT_FALSE(DravikNetwork::Get()->IsActive());
    EXPECT_FALSE(IsShown("connection_panel"));
    const bool same_match = other_match == GameClient::game_settings.game_uid;
    if (same_match) {
      // Bob's message reaching the other window shows that this window now holds ann's seat.
      duel.bob.Command(GameAction::ChatMessage, MsgChat{0, "Still there?"});
      EXPECT_TRUE(Until([&] { return !other_window.Received<MsgChat>(GameAction::ChatMessage).empty(); }));
    } else {
      EXPECT_TRUE(Until([&] { return duel.bob.Count(GameAction::GameEnd) == 1; }));
    }
    Screenshot(screenshot);
    Resize(960, 540);
    Settle();
    Screenshot(screenshot + "_small");
    LeaveBy("load_panel/Leave");
    // Checked after the button, so it also covers leaving: going to the menu must not end the
    // match that the other window plays.
    if (same_match) EXPECT_EQ(duel.bob.Count(GameAction::GameEnd), 0);
  }

  std::vector<std::string> scenes;
};

TEST_F(EndingTest, AVictoryShowsThePrizesAndIsReportedOnce) {
  Testing::StandIn services;
  const auto ann = SignIn(services);
  Register(services, ann);
  // The loser's prize differs from the winner's, so the text below also shows which of the two was
  // paid.
  CachePrizes({.winner{.xp = 100, .elo = 15, .usdt = 2}, .looser{.xp = 1}});
  // Static, so the name is cleared at the end of the test. Another test expects the opponent to be
  // called AI.
  AI::AIConfig::tempName = "Marta";
  AI::AIConfig::avatar = "fox";
  OpenTable();
  EndWithDead({kFoe});

  EXPECT_TRUE(IsShown("end_panel/Victory"));
  EXPECT_TRUE(IsShown("end_panel/Marta"));
  EXPECT_EQ(EndGamePanel::Get()->coins_text->GetText(), "100 XP\r\n15 ELO\r\n2 USDT\r\n");
  EXPECT_TRUE(IsShown("end_panel/The match's prize"));
  EXPECT_EQ(CentreOf("end_panel/glow"), CentreOf("own_face"));
  // Showing the prizes uses them up, so they cannot be shown again for a later match.
  EXPECT_FALSE(CachReward::LoadFromStore());
  Screenshot("hud_victory");
  LeaveBy("Continue");
  // Counted after leaving, so a second report on the way to the menu would show up here.
  EXPECT_EQ(log.Count("AIp2pMatchComplete Completed!"), 1);
  EXPECT_EQ(services.Record(ann)["victories"].ToText(), "1");
  AI::AIConfig::tempName.clear();
}

TEST_F(EndingTest, AWinnerWhoLeavesBeforeTheEndPanelIsStillReported) {
  OpenTable();
  Seat(kFoe).hp = 0;
  Click("end_turn");
  // Stops as soon as the client knows the result and does not wait for the panel, as EndWithDead
  // would. Quitting then falls into the gap between the two.
  ASSERT_TRUE(loop.RunUntil([] { return GameClient::Get()->HasEnded(); }));
  Click("menu_button");
  Settle();
  LeaveBy("Quit");
  EXPECT_EQ(log.Count("winner isPlayer"), 1);
}

TEST_F(EndingTest, ATieHasNoGlowAndPaysTheLosersPrize) {
  // The prizes have no field in common, so the single line expected below can come from the
  // loser's alone.
  CachePrizes({.winner{.xp = 100}, .looser{.usdt = 0.5}});
  OpenTable();
  EndWithDead({kMe, kFoe});
  EXPECT_TRUE(IsShown("end_panel/Tie"));
  EXPECT_TRUE(IsShown("end_panel/AI"));
  EXPECT_FALSE(IsShown("end_panel/glow"));
  EXPECT_EQ(TextOf("prize_lines"), "0.5 USDT");
}

TEST_F(EndingTest, QuittingConcedesButRestartingDealsAgain) {
  OpenTable();
  // Lowered so that a new deal can be told from the old match: after the restart hp must be above
  // 3.
  Seat(kMe).hp = 3;
  PressKey(Key::Escape);
  Settle();
  Screenshot("hud_menu");
  Click("Restart");
  Resolve();
  ASSERT_TRUE(GameClient::Get()->IsReady());
  EXPECT_GT(GameClient::Get()->GetPlayer()->hp, 3);

  // The services arrive after the restart, so the one defeat in the record comes from quitting.
  Testing::StandIn services;
  const auto ann = SignIn(services);
  Register(services, ann);
  // Even empty prizes are stored, and quitting has to remove them.
  CachePrizes({});
  Click("menu_button");
  Settle();
  LeaveBy("Quit");
  EXPECT_EQ(services.Record(ann)["defeats"].ToText(), "1");
  EXPECT_FALSE(CachReward::LoadFromStore());
}

TEST_F(EndingTest, TheBackEndGrantsALevelsRewardOnce) {
  Testing::StandIn services;
  const auto ann = SignIn(services);
  // Read before the first win, as the base for the total at the end.
  const int coins = Authenticator::Get()->UserData()->coins;
  WinLevel("old_forest");
  EXPECT_TRUE(ShowsText("+150 coins"));
  Screenshot("hud_level_won");
  LeaveBy("Continue");

  // With the record as it was, so that the refusal is the back end's.
  WinLevel("old_forest");
  EXPECT_TRUE(log.Contains("Gain Reward: old_forest False"));
  EXPECT_FALSE(ShowsText("coins"));
  // Two wins must add 150 once, not 300.
  EXPECT_EQ(services.Record(ann)["coins"].ToText(), std::to_string(coins + 150));
}

TEST_F(EndingTest, ALocalSaveGainsALevelsRewardOnceAndOnlyByWinning) {
  // Has to come before Provide, which sets up the services for the kind of account chosen here.
  Settings::Overlay(R"({"NetworkData": {"auth_type": "LocalSave"}})");
  GameServices::Provide();
  loop.Await(Authenticator::Get()->Login("ann"));
  // A copy, so that later changes to the loaded user do not alter what the test compares with.
  const UserData before = *loop.Await(Authenticator::Get()->LoadUserData());
  GameClient::game_settings.game_type = GameType::Adventure;
  GameClient::game_settings.level = "dragons_forge";
  OpenTable();
  EndWithDead({kMe});
  EXPECT_TRUE(IsShown("end_panel/Defeat"));
  EXPECT_EQ(*Authenticator::Get()->UserData(), before);
  LeaveBy("Continue");

  // Edits the level data that all tests share, which is why the list is cleared again below.
  auto& decks = const_cast<LevelData*>(LevelData::Get("dragons_forge"))->reward_decks;
  decks = {DeckData::Get("starter_tide")};
  for (int win = 0; win < 2; ++win) {
    WinLevel("dragons_forge");
    // Only the first of the two wins may show the reward.
    EXPECT_EQ(ShowsText("+400 XP"), win == 0);
    LeaveBy("Continue");
  }
  decks.clear();

  // Loaded again, so these checks read what was saved and not what the game still held in memory.
  // After two wins the totals have grown by 400, not 800.
  const UserDataPtr saved = loop.Await(Authenticator::Get()->LoadUserData());
  EXPECT_EQ(saved->coins, before.coins + 400);
  EXPECT_EQ(saved->xp, before.xp + 400);
  EXPECT_EQ(saved->GetCardQuantity("kaldrax", "standard"), 1);
  EXPECT_EQ(saved->GetPackQuantity("elite"), 1);
  EXPECT_EQ(saved->decks.size(), before.decks.size() + 1);
}

TEST_F(EndingTest, TheWatchdogCoversTheMatchAndAtLastQuitsItOnce) {
  Testing::StandIn services;
  Testing::ScriptedHttpServer probe;
  OpenTableWatchedBy(services, probe);
  const auto answer = [&](const Testing::ScriptedReply& reply) {
    probe.On("*", reply);
    const auto& delays = GameUI::Get()->_connectionTest->DelayLog;
    // The count is captured before the wait, so this returns once the watchdog has logged one more
    // delay.
    ASSERT_TRUE(loop.RunUntil([&, count = delays.size()] { return delays.size() > count; }));
    Settle();
  };

  // An error status is still an answer, so the connection counts as up. The hang-up that follows
  // counts as down.
  answer({.status = 500});
  EXPECT_FALSE(IsShown("connection_panel"));
  answer(Testing::ScriptedReply::HangUp());
  EXPECT_TRUE(IsShown("connection_panel"));
  Screenshot("hud_offline");
  answer({});
  EXPECT_FALSE(IsShown("connection_panel"));

  probe.On("*", Testing::ScriptedReply::Silence());
  WaitFor("connection_panel");
  // Places the limit between two points: 29 seconds after the panel appears the match is still
  // open, and by 34 it has been quit.
  loop.RunFor(29);
  EXPECT_EQ(loop.SceneName(), "Game");
  loop.RunFor(5);
  // The whole list is compared, so a second load of the menu would fail the test.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Game", "Menu"}));
  EXPECT_EQ(log.Count("AIp2pMatchComplete Completed!"), 1);
}

TEST_F(EndingTest, AConnectionLostAfterTheEndLeavesTheResultAndItsWayOut) {
  Testing::StandIn services;
  Testing::ScriptedHttpServer probe;
  OpenTableWatchedBy(services, probe);
  // The match is over before the connection goes, so there is nothing left for the watchdog to
  // give up.
  EndWithDead({kFoe});

  probe.On("*", Testing::ScriptedReply::Silence());
  ASSERT_TRUE(loop.RunUntil([] { return GameUI::Get()->_connectionTest->Isdisconnected; }, 60));
  // Drops the game's own connection as well, so neither kind of loss may cover the result.
  GameClient::Get()->Disconnect();
  // Longer than the watchdog waits before it gives a match up.
  loop.RunFor(35);
  EXPECT_EQ(loop.SceneName(), "Game");
  EXPECT_FALSE(IsShown("connection_panel"));
  EXPECT_TRUE(IsShown("end_panel/Victory"));
  Screenshot("hud_victory_offline");
  LeaveBy("Continue");
  EXPECT_EQ(scenes, (std::vector<std::string>{"Game", "Menu"}));
}

TEST_F(EndingTest, OnlineAPlayerReturnsFromALostConnectionAndResigns) {
  OnlineDuel duel;
  ASSERT_TRUE(BobWaitsOnline(duel));

  LoadScene("Game");
  EXPECT_TRUE(ShowsText("Connecting to server..."));
  ASSERT_TRUE(Until([&] { return GameClient::Get()->IsYourTurn() && !IsShown("load_panel"); }));
  EXPECT_TRUE(IsShown("other_frame/bob"));
  duel.bob.Command(GameAction::ChatMessage, MsgChat{0, "Hello"});
  ASSERT_TRUE(Until([&] { return IsShown("other_chat/Hello"); }));

  // Nothing is clicked between the two waits: the game has to reconnect by itself, and the panel
  // goes when it has.
  GameClient::Get()->Disconnect();
  ASSERT_TRUE(Until([&] { return IsShown("connection_panel"); }));
  ASSERT_TRUE(Until([&] { return !IsShown("connection_panel"); }));

  Click("menu_button");
  Settle();
  // An online match offers Resign in place of a restart.
  EXPECT_FALSE(IsShown("Restart"));
  Click("Resign");
  ASSERT_TRUE(Until([&] { return IsShown("end_panel/Defeat") && ShowsText("+40 XP"); }));
  // The client does not report an online match itself, though the reward is still shown.
  EXPECT_FALSE(log.Contains("AIp2pMatchComplete"));
  LeaveBy("Continue");
}

TEST_F(EndingTest, OnlineAMatchThatARestartOfTheServerLostIsLeftForTheMenu) {
  OnlineDuel duel;
  ASSERT_TRUE(BobWaitsOnline(duel));
  LoadScene("Game");
  ASSERT_TRUE(Until([&] { return GameClient::Get()->IsYourTurn() && !IsShown("load_panel"); }));

  // Bob's services keep running. Just the match server restarts, and the match it held is gone.
  duel.server.Stop();
  duel.server.Start();
  ASSERT_TRUE(Until([&] { return ShowsText("The match server was restarted, and this match is lost."); }));
  Settle();  // The connection's cover, shown while the server was away, fades out first.
  LeaveBy("load_panel/Leave");
}

TEST_F(EndingTest, OnlineAMatchThatAnotherWindowOfTheAccountTookOverIsLeftToIt) {
  // The match that bob already waits in, so the account's seat passes from one window to the
  // other.
  LeaveToAnotherWindow("test", "Another window of your account now plays this match, so this one has left it.",
                       "hud_taken_over");
}

TEST_F(EndingTest, OnlineAWindowWhoseAccountPlaysAnotherMatchSaysThatItsMatchIsGivenToTheOpponent) {
  // Any name other than the current match's will do. Ann's seat then stays empty, and bob wins
  // once the time is up.
  LeaveToAnotherWindow("elsewhere",
                       "Another window of your account now plays another match, so this one gave up its seat; your "
                       "opponent wins in 10 s.",
                       "hud_seat_given_up");
}

TEST_F(EndingTest, AHostThatStillWaitsForAGuestCanLeave) {
  // No guest is ever started, so the game stays on its loading panel, and the button there is the
  // way out.
  GameClient::game_settings.game_type = GameType::HostP2P;
  LoadScene("Game");
  WaitFor("Waiting for other player...");
  Settle();
  Screenshot("hud_waiting");
  LeaveBy("load_panel/Leave");
}

TEST_F(EndingTest, TheLostConnectionsButtonLeadsToTheLogin) {
  OpenTable();
  GameClient::Get()->Disconnect();
  Settle();
  // Opens the menu during the lost connection and closes it again. The connection panel's button
  // must still work afterwards.
  PressKey(Key::Escape);
  Settle();
  Click("Back to the match");
  Settle();
  // Leads to the login, unlike the other ways out, which end in the menu.
  LeaveBy("connection_panel/Leave", "LoginMenu");
}

}  // namespace
}  // namespace DravikEngine::UI
