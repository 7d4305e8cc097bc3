/*
 * Sends a match through its whole life by way of client commands: settings before the start, every
 * kind of move and answer during play, and the end. MatchSetUp seats only ann, Playing starts a
 * match and gives her the turn, and the last test lets two clients play alone. Tests often arrange
 * cards, mana or timers directly in the server's Match(), which tells the clients nothing, then
 * send a command and check what was relayed. As ExpectRelayed looks at the first record with a
 * code, the inboxes have to be empty before the step under test.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "match/data/ability_data.h"
#include "net/messages.h"
#include "server/limits.h"
#include "support/server/server_fixture.h"

namespace DravikEngine::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MatchSetUp : public ServerTest {
 protected:
  // Just one seat is filled, so the match cannot start until a test brings in the second player.
  void SetUp() override {
    StartServer();
    ann = &Join("ann");
  }

  const std::string too_long = std::string(Server::kMaxTextBytes + 1, 'x');
};

TEST_F(MatchSetUp, StartsWhenBothAreReadyAndThenTakesNoSettings) {
  PlayerSettings settings{.username = "not ann", .avatar = "owl", .cardback = "tide", .deck = Deck()};
  // Of these commands only the first PlayerSettings counts. The AI settings do not make seat 1
  // ready, the fox comes too late because ann is already ready with the owl, and a match that has
  // not started cannot be resigned.
  ann->Command(GameAction::PlayerSettingsAI, settings);
  ann->Command(GameAction::PlayerSettings, settings);
  settings.avatar = "fox";
  ann->Command(GameAction::PlayerSettings, settings);
  ann->Command(GameAction::Resign);
  loop.RunFor(1);
  EXPECT_FALSE(Match().HasStarted());
  EXPECT_FALSE(Match().players[1].ready);
  // The name comes from the connection, not from the settings sent.
  EXPECT_EQ(Match().players[0].username, "ann");
  EXPECT_EQ(Match().players[0].avatar, "owl");

  Join("bob").SendSettings(Deck(), GameMode::Ranked);
  Settle();
  // Each notice carries the seat that became ready.
  EXPECT_THAT(ann->Received<int>(GameAction::PlayerReady), ElementsAre(0, 1));
  EXPECT_EQ(ann->Count(GameAction::GameStart), 1);

  ann->SendSettings(Deck(), GameMode::Casual);
  Settle();
  // Bob's settings made the match ranked before it started, and ann's casual mode arrives too late
  // to change that.
  EXPECT_TRUE(Match().settings.IsRanked());
}

TEST_F(MatchSetUp, SettingsBeyondTheLimitsAreDropped) {
  // Drops the replies to the join, so that any code left at the end comes from settings that got
  // through.
  ann->inbox.clear();
  for (const int seats : {-1, 0, 1, 3}) ann->Command(GameAction::GameSettings, GameSettings{.nb_players = seats});
  for (const auto text :
       {&GameSettings::server_url, &GameSettings::game_uid, &GameSettings::scene, &GameSettings::level}) {
    GameSettings settings = GameSettings::Default();
    // One field at a time is too long while the others keep their defaults, so each limit is
    // tested by itself.
    settings.*text = too_long;
    ann->Command(GameAction::GameSettings, settings);
  }
  ann->Command(GameAction::PlayerSettings, PlayerSettings{.avatar = too_long});
  ann->Command(GameAction::PlayerSettings, PlayerSettings{.cardback = too_long});
  ann->Command(GameAction::PlayerSettings, PlayerSettings{.deck = {too_long, ""}});
  ann->Command(GameAction::ChatMessage, MsgChat{0, std::string(Server::kMaxChatBytes + 1, 'x')});
  Settle();
  EXPECT_THAT(ann->Codes(), IsEmpty());
}

TEST_F(MatchSetUp, ADeckOfAbsurdSizeIsNotFound) {
  // The limit is 200 cards: 150 + 50 is dealt and 150 + 51 is not. INT_MAX + INT_MAX + 4 would
  // wrap round to 2 in 32 bits and look harmless, and 1000 - 990 gives a modest 10 by way of a
  // negative quantity, so both the total and the single quantities have to be checked.
  const std::pair<std::vector<int>, bool> cases[] = {
      {{150, 50}, true}, {{150, 51}, false}, {{INT_MAX, INT_MAX, 4}, false}, {{1000, -990}, false}};
  int number = 0;
  for (const auto& [quantities, dealt] : cases) {
    UserDeckData deck("own", "");
    for (const int quantity : quantities) deck.cards.emplace_back("spark_imp", "standard", quantity);
    // Every case gets its own user and match, since a seat that is ready takes no further
    // settings.
    const std::string uid = std::to_string(++number);
    TestClient& client = Join("user" + uid, uid);
    client.SendSettings(deck);
    Settle();
    EXPECT_EQ(client.Count(GameAction::PlayerReady), dealt) << uid;
    EXPECT_EQ(client.Match()->players[0].cards_deck.size(), dealt ? 200u : 0u) << uid;
  }
  EXPECT_EQ(log.Count("Player 0 deck not found: own"), 3);
}

// It is ann's turn, with mana to spare.
class Playing : public ServerTest {
 protected:
  // The turn and the mana are set on the server alone, and the clients learn of them with the next
  // state they are sent. Clearing the inboxes comes last, so that the messages of the start are
  // not taken for results.
  void SetUp() override {
    StartServer();
    StartMatch();
    Match().current_player = 0;
    Match().players[0].mana = 9;
    ann->inbox.clear();
    bob->inbox.clear();
  }

  // Adds the card to the server's match without a message to the clients. The last argument picks
  // the pile, for example &Player::cards_secret, and the hand is the default.
  static Card* Give(int seat, std::string_view id, Pile Player::*pile = &Player::cards_hand) {
    Player* player = Match().GetPlayer(seat);
    Card* card = Card::Create(CardData::Get(id), VariantData::GetDefault(), player);
    (player->*pile).push_back(card);
    return card;
  }

  // The card gets to the board without being played, so no mana is spent and no notice is sent.
  // The slot lies on the side of its owner.
  static Card* Place(int seat, std::string_view id, int x) {
    Card* card = Give(seat, id, &Player::cards_board);
    card->slot = Slot(x, 1, seat);
    return card;
  }

  // Sends ann's command, and lets all that follows from it resolve.
  template <class... Data>
  void Do(std::uint16_t code, const Data&... data) {
    ann->Command(code, data...);
    loop.RunFor(3);
  }

  // The first record with that code that bob was sent is this one.
  template <class Data>
  void ExpectRelayed(std::uint16_t code, const Data& data) {
    // Whole records are compared in their encoded form, so every field has to match. The assertion
    // leaves the function before a missing message could be dereferenced.
    const auto message = std::ranges::find(bob->inbox, code, &TestClient::Message::code);
    ASSERT_NE(message, bob->inbox.end()) << code;
    EXPECT_EQ(message->record, Bot::Encode(data)) << code;
  }
};

TEST_F(Playing, APlayedCardIsInTheStateBeforeItIsAnnounced) {
  const MsgPlayCard play{Give(0, "spark_imp")->uid, Slot(2, 1, 0)};
  Do(GameAction::PlayCard, play);
  // The order matters to a client, which can look up the announced card in the state it already
  // has.
  EXPECT_THAT(bob->Codes(), ElementsAre(GameAction::RefreshAll, GameAction::CardPlayed));
  ExpectRelayed(GameAction::CardPlayed, play);
  EXPECT_TRUE(bob->Match()->GetBoardCard(play.card_uid));
  EXPECT_LT(bob->Match()->players[0].mana, 9);

  const MsgPlayCard move{play.card_uid, Slot(5, 1, 0)};
  Do(GameAction::Move, move);
  ExpectRelayed(GameAction::CardMoved, move);
}

TEST_F(Playing, AttacksAndWhatTheySetOffAreRelayed) {
  // The ids are copied, because the cards themselves may leave the board before the last check.
  const std::string imp = Place(0, "spark_imp", 1)->uid;
  const std::string other = Place(0, "spark_imp", 2)->uid;
  const std::string witch = Place(1, "rime_witch", 1)->uid;

  // The client's 99 comes back as 0 in both notices, so the server does not pass on this number
  // from the sender. The attack costs the imp its life, and that sets off its last_spark against
  // player 1.
  Do(GameAction::Attack, MsgAttack{imp, witch, 99});
  ExpectRelayed(GameAction::AttackStart, MsgAttack{imp, witch, 0});
  ExpectRelayed(GameAction::AttackEnd, MsgAttack{imp, witch, 0});
  ExpectRelayed(GameAction::CardDiscarded, MsgCard{imp});
  ExpectRelayed(GameAction::AbilityTrigger, MsgCastAbility{"last_spark", imp, ""});
  ExpectRelayed(GameAction::AbilityTargetPlayer, MsgCastAbilityPlayer{"last_spark", imp, 1});
  ExpectRelayed(GameAction::AbilityEnd, MsgCastAbility{"last_spark", imp, ""});

  Do(GameAction::AttackPlayer, MsgAttackPlayer{other, 1, 99});
  ExpectRelayed(GameAction::AttackPlayerStart, MsgAttackPlayer{other, 1, 0});
  ExpectRelayed(GameAction::AttackPlayerEnd, MsgAttackPlayer{other, 1, 0});
}

TEST_F(Playing, OnlyTheAskedSeatAnswersASelector) {
  const std::string target = Place(1, "spark_imp", 1)->uid;
  const std::string witch = Give(0, "rime_witch")->uid;
  Do(GameAction::PlayCard, MsgPlayCard{witch, Slot(1, 1, 0)});
  // The witch's ability asks ann for a target, and the commands that follow all meet this open
  // question.
  ASSERT_EQ(Match().selector, SelectorType::SelectTarget);

  // Bob is not the one asked, so neither his choice nor his cancelling counts, and he cannot end
  // the turn. Ann cannot play another card meanwhile, and an unknown target does not close the
  // selector.
  bob->Command(GameAction::SelectCard, MsgCard{target});
  bob->Command(GameAction::CancelSelect);
  bob->Command(GameAction::EndTurn);
  Do(GameAction::PlayCard, MsgPlayCard{Give(0, "spark_imp")->uid, Slot(2, 1, 0)});
  Do(GameAction::SelectCard, MsgCard{"no such card"});
  EXPECT_EQ(Match().selector, SelectorType::SelectTarget);
  // The one played card is the witch; the imp stayed in the hand.
  EXPECT_EQ(bob->Count(GameAction::CardPlayed), 1);

  Do(GameAction::SelectCard, MsgCard{target});
  ExpectRelayed(GameAction::AbilityTargetCard, MsgCastAbility{"rime_touch", witch, target});
}

TEST_F(Playing, EveryKindOfAnswerReachesItsSelector) {
  // The answers differ in type, so they are kept in encoded form. Firestorm comes twice, once to
  // be paid for and once to be cancelled.
  const std::pair<const char*, Bytes> cases[] = {
      {"honeyclaw_bear", Bot::Encode(GameAction::SelectChoice, MsgInt{1})},
      {"firestorm", Bot::Encode(GameAction::SelectCost, MsgInt{1})},
      {"firestorm", Bot::Encode(GameAction::CancelSelect)},
  };
  for (const auto& [card, answer] : cases) {
    Do(GameAction::PlayCard, MsgPlayCard{Give(0, card)->uid, Slot(1, 1, 0)});
    // The selector has to be open first, or finding it closed afterwards would prove nothing.
    EXPECT_NE(Match().selector, SelectorType::None) << card;
    ann->Send("action", answer);
    loop.RunFor(3);
    EXPECT_EQ(Match().selector, SelectorType::None) << card;
  }

  const std::string hero = Match().players[0].hero->uid;
  Do(GameAction::CastAbility, MsgCastAbility{"star_shard", hero});
  Do(GameAction::SelectPlayer, MsgPlayer{1});
  ExpectRelayed(GameAction::AbilityTargetPlayer, MsgCastAbilityPlayer{"star_shard", hero, 1});
}

TEST_F(Playing, SummonsRollsSecretsAndTransformationsAreRelayed) {
  const std::string mother = Give(0, "pack_mother")->uid;
  Do(GameAction::PlayCard, MsgPlayCard{mother, Slot(1, 1, 0)});
  // The mother takes index 0 and her cub index 1. If no cub was summoned, at() throws.
  const Card* cub = Match().players[0].cards_board.at(1);
  ExpectRelayed(GameAction::CardSummoned, MsgPlayCard{cub->uid, cub->slot});
  ExpectRelayed(GameAction::AbilityTargetSlot, MsgCastAbilitySlot{"call_cub", mother, cub->slot});

  // The first card has used up mana, and the next one must not fail for lack of it.
  Match().players[0].mana = 9;
  // The cub has taken a slot as well, so a free one is looked up.
  Do(GameAction::PlayCard, MsgPlayCard{Give(0, "lucky_knave")->uid, Match().players[0].GetRandomEmptySlot()});
  // The roll is random, so the expected number is read back from the match.
  ExpectRelayed(GameAction::ValueRolled, MsgInt{Match().rolled_value});

  const MsgSecret secret{Give(1, "undertow", &Player::cards_secret)->uid, mother};
  // The mother was played this very turn and has to be readied before she can attack. Her attack
  // then springs bob's secret, and the notices name both cards.
  Match().GetCard(mother)->Refresh();
  Do(GameAction::AttackPlayer, MsgAttackPlayer{mother, 1});
  ExpectRelayed(GameAction::SecretTriggered, secret);
  ExpectRelayed(GameAction::SecretResolved, secret);

  const std::string egg = Place(1, "phoenix_egg", 1)->uid;
  Do(GameAction::EndTurn);
  // The egg is bob's and transforms as the turn passes to him.
  ExpectRelayed(GameAction::CardTransformed, MsgCard{egg});
}

TEST_F(Playing, AMatchThatOutgrowsAMessageDoesNotStopTheServer) {
  // This text alone fills the largest payload, so the state around it cannot fit, however small
  // the rest is.
  Match().players[0].avatar.assign(kMaxPayloadBytes, 'x');
  // The end of the turn gives the server a reason to send the state.
  Match().turn_timer = 0;
  loop.RunFor(3);
  EXPECT_TRUE(log.Contains("The state of match duel cannot be sent"));
  // Other matches can still be opened and joined on the same server.
  EXPECT_EQ(Join("cid", "another").Seat(), 0);
}

TEST_F(Playing, CommandsThatAreNotTheSendersToGiveAreDropped) {
  const std::string own = Place(0, "spark_imp", 1)->uid;
  const std::string others = Place(1, "spark_imp", 1)->uid;
  const std::string others_in_hand = Give(1, "spark_imp")->uid;
  // Bob can afford the card, so his own attempt is turned down because it is not his turn and not
  // for lack of mana.
  Match().players[1].mana = 9;

  // All these moves use bob's cards. From ann they fail because the cards are not hers, from bob
  // because it is her turn. The cost answers no open selector.
  for (TestClient* sender : {ann, bob}) {
    sender->Command(GameAction::PlayCard, MsgPlayCard{others_in_hand, Slot(2, 1, 1)});
    sender->Command(GameAction::Move, MsgPlayCard{others, Slot(3, 1, 1)});
    sender->Command(GameAction::Attack, MsgAttack{others, own});
    sender->Command(GameAction::AttackPlayer, MsgAttackPlayer{others, 0});
    sender->Command(GameAction::SelectCost, MsgInt{1});
  }
  bob->Command(GameAction::EndTurn);
  // Here the sender and the turn are right but the content is not: an unknown card, a seat 7 in a
  // match for two, an unknown ability, a notice that is the server's to send, a command without
  // its record, and an empty message.
  ann->Command(GameAction::Attack, MsgAttack{own, "no such card"});
  ann->Command(GameAction::AttackPlayer, MsgAttackPlayer{own, 7});
  ann->Command(GameAction::CastAbility, MsgCastAbility{"no such ability", own});
  ann->Command(GameAction::GameEnd, MsgPlayer{0});
  ann->Command(GameAction::PlayCard);
  ann->Send("action", {});
  loop.RunFor(3);

  EXPECT_THAT(bob->Codes(), IsEmpty());
  // Nonsense is dropped without closing the connection.
  EXPECT_TRUE(ann->IsConnected());
}

TEST_F(Playing, CommandsWaitForTheRulesInOrderWithinTheirBudget) {
  // The attack takes time to resolve, and the chat lines sent behind it have to wait until it is
  // over.
  ann->Command(GameAction::AttackPlayer, MsgAttackPlayer{Place(0, "spark_imp", 1)->uid, 1});
  for (int i = 0; i < 100; ++i) ann->Command(GameAction::ChatMessage, MsgChat{1, std::to_string(i)});
  // One frame brings ann's commands to the server ahead of bob's.
  loop.StepFrame();
  bob->Command(GameAction::ChatMessage, MsgChat{0, "mine"});
  Settle();
  EXPECT_EQ(bob->Count(GameAction::ChatMessage), 0);

  loop.RunFor(5);
  const auto lines = bob->Received<MsgChat>(GameAction::ChatMessage);
  const int passed = static_cast<int>(Server::kChatRate.burst);
  // Of ann's 100 lines as many pass as her burst allows. Bob has a budget of his own, so his line
  // comes on top.
  ASSERT_EQ(std::ssize(lines), passed + 1);
  for (int i = 0; i < passed; ++i) EXPECT_EQ(lines[i].msg, std::to_string(i));
  // Ann wrote 1 and bob wrote 0 as the sender, and the server has put in their true seats.
  EXPECT_EQ(lines.front().player_id, 0);
  EXPECT_EQ(lines.back().player_id, 1);
  EXPECT_TRUE(ann->IsConnected());
}

TEST_F(Playing, ATurnEndsOnCommandOrWhenItsTimeIsUp) {
  Do(GameAction::EndTurn);
  EXPECT_THAT(bob->Received<int>(GameAction::NewTurn), ElementsAre(1));
  ExpectRelayed(GameAction::CardDrawn, MsgInt{1});

  // Looks half a second before the timer runs out and again half a second after it.
  loop.RunFor(Match().turn_timer - 0.5);
  EXPECT_EQ(Match().current_player, 1);
  loop.RunFor(1);
  EXPECT_THAT(bob->Received<int>(GameAction::NewTurn), ElementsAre(1, 0));
}

TEST_F(Playing, EitherSeatMayResignOnceAndChatAfterwards) {
  // It is ann's turn, but resigning does not depend on that. The notice names seat 0 as the
  // winner, and ann's own resignation afterwards brings no second one.
  bob->Command(GameAction::Resign);
  Settle();
  Do(GameAction::Resign);
  Do(GameAction::ChatMessage, MsgChat{0, "well played"});
  EXPECT_THAT(bob->Received<int>(GameAction::GameEnd), ElementsAre(0));
  EXPECT_EQ(bob->Count(GameAction::ChatMessage), 1);
}

TEST_F(ServerTest, TwoClientsPlayToTheEndOnWhatTheyAreSentAlone) {
  // A fixed seed keeps the random choices the same from run to run.
  Random::Seed(1);
  StartServer();
  loop.frame_time = 0.1;
  TestClient& first = Join("ann");
  TestClient& second = Join("bob");
  // Each client picks its moves from its own copy of the match, so a state that was incomplete or
  // out of date would show in its play.
  first.PlayByItself(Deck());
  second.PlayByItself(Deck());
  ASSERT_TRUE(loop.RunUntil([&] { return Match().HasEnded(); }, 3600));
  // The last state is still on its way when the server's match ends.
  Settle();

  // Comparing the written form covers every field that is serialized, without naming them one by
  // one.
  EXPECT_EQ(WriteObject(*first.Match()), WriteObject(Match()));
  EXPECT_EQ(WriteObject(*second.Match()), WriteObject(Match()));
  // Shows that cards were really played, and that the match was not decided by turns running out.
  EXPECT_GT(first.Count(GameAction::CardPlayed), 4);
}

}  // namespace
}  // namespace DravikEngine::Testing
