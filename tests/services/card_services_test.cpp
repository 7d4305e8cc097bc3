// The card services' client against the stand-in.
#include <gmock/gmock.h>

#include "accounts/api_client.h"
#include "engine/io/application.h"
#include "services/card_capacity.h"
#include "services/card_game_api_handler.h"
#include "support/io/io_fixture.h"
#include "support/services/ask.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using namespace API_Service;
using namespace API_Service::CardGame;
using Cards = CardGameApiHandler;
using LoginData = KRV::Auth::Login::LoginData;
using RegisterData = KRV::Auth::Register::RegisterData;

class CardServices : public IoTest {
 protected:
  // Takes no account: the list belongs to whoever registered or logged in last, through the token
  // that is kept for the session.
  Answer<UserMythars::UserMytharsData> OwnList() {
    return Ask<UserMythars::UserMytharsData>(loop, Cards::UserMythars<UserMythars::UserMytharsData>);
  }

  StandIn services{R"({"StandInCardServices": {"latest_version": "2.0.0", "copies_for_sale": 5}})"};
};

TEST_F(CardServices, TheConfigurationNamesTheVersionsAndCoins) {
  const auto config = Ask<GetServerConfig::ServerConfig>(loop, Cards::GetVersion).reply.result;
  EXPECT_EQ(config.VERSION_INFO.latest.version, "2.0.0");
  EXPECT_EQ(config.VERSION_INFO.force_update, Application::Version());
  EXPECT_EQ(config.AI_DIFFICULTY_LEVEL, "5");
  EXPECT_THAT(config.PAYABLE_COINS_IN_GAME, testing::ElementsAre("USDT", "ZKT"));
  EXPECT_TRUE(Ask<AdminReport::AdminReportResponse>(loop, Cards::AdminReport).reply.success);
}

TEST_F(CardServices, AWholeSessionLeavesNoSecretInTheLog) {
  Settings::Overlay(R"({"CardGameConfig": {"Debug_URL": true, "Debug_FullDescription": true}})");
  // The confirmation differs from the password, so the account is not made and the next line can
  // still register the same name.
  EXPECT_EQ(Ask<RegisterData>(loop, Cards::Register, "ann", "ann@example.org", "hunter22", "other", "").status, 400);
  EXPECT_EQ(Ask<RegisterData>(loop, Cards::Register, "ann", "ann@example.org", "hunter22", "hunter22", "").status, 200);
  const std::string first_token = Cards::GetToken();
  EXPECT_EQ(OwnList().status, 200);

  // A refused login must leave the earlier session's token in place.
  EXPECT_EQ(Ask<LoginData>(loop, Cards::Login, "ann@example.org", "hunter2", "").status, 401);
  EXPECT_EQ(Cards::GetToken(), first_token);
  EXPECT_EQ(Ask<LoginData>(loop, Cards::Login, "ann@example.org", "hunter22", "").reply.result.name, "ann");
  EXPECT_NE(Cards::GetToken(), first_token);

  // Proves that the calls were logged; with an empty log the checks below would pass without
  // meaning.
  EXPECT_TRUE(log.Contains("Login  url="));
  // "hunter2" is also the beginning of "hunter22", so one search finds either password.
  for (const std::string& secret : {std::string("hunter2"), first_token, Cards::GetToken(), ApiServices::Key}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
  // The token of a player's session does not open this account route.
  EXPECT_EQ(services.Get("/accounts/users/ann", Cards::GetToken()).status, 401);
}

TEST_F(CardServices, TheListsFollowWhatPlayersHold) {
  const StandIn::Account ann = services.Register("ann");
  services.Sql("INSERT INTO user_cards VALUES ('" + ann.id + "', 'anvil_smith', 'standard', 2)");
  Ask<LoginData>(loop, Cards::Login, ann.email, ann.password, "");

  const auto own = OwnList().reply.result.data;
  ASSERT_EQ(own.size(), 1);
  EXPECT_EQ(own[0].mythar.name, "anvil_smith");

  loop.Spawn<ApiClient>();
  CardCapacity& capacity = loop.Spawn<CardCapacity>();
  ASSERT_TRUE(loop.Await(capacity.GetCapacityOfCards()));
  // Five copies are for sale and ann holds two, which leaves 3. An id of which nobody holds a copy
  // keeps all 5.
  EXPECT_EQ(capacity.RemainCount(own[0].mythar.id), 3);
  EXPECT_EQ(capacity.RemainCount(own[0].mythar.id + 1000), 5);

  const auto page = [&](int number) {
    return Ask<mythars::MytharsData>(loop, Cards::Mythars<mythars::MytharsData>, number);
  };
  const mythars::Result first = page(1).reply.result;
  EXPECT_EQ(first.data.size(), 10);
  // The last page holds what the full pages before it leave over: 23 cards would make three pages,
  // the last with 23 - 10 * 2 = 3. A page past the end is an empty list, but page 0 is an error.
  EXPECT_EQ(page(first.last_page).reply.result.data.size(), first.total - 10 * (first.last_page - 1));
  EXPECT_THAT(page(first.last_page + 1).reply.result.data, testing::IsEmpty());
  EXPECT_EQ(page(0).status, 400);
}

}  // namespace
}  // namespace DravikEngine::Testing
