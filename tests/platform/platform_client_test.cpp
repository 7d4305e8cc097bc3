// The platform's client against the stand-in.
#include <gmock/gmock.h>

#include "platform/mini_game.h"
#include "services/card_game_api_handler.h"
#include "support/io/io_fixture.h"
#include "support/services/ask.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

using namespace API_Service::MiniGame;
using API_Service::ApiServices;
using JoinedTournaments::SetScore;

constexpr int kFree = 1;
constexpr int kEmberCup = 2;  // 5 USDT and 10 ZKT.
constexpr int kTooDear = 4;   // The USDT can be paid, the ZKT cannot.

// Each helper sends one request through MiniGame and pumps the loop until the answer is there.
// MiniGame holds the sign-in between calls, so the latest SignUp decides for whom the following
// calls act.
class PlatformClient : public IoTest {
 protected:
  // Gives the platform's id of the new player.
  std::string SignUp(const std::string& name) {
    // Registering also signs in; the tests join right after it. The address is made from the name,
    // so each name can be used once per test.
    const auto answer = Ask<Auth::RegisterNoCaptcha::RegisterNoCaptchaData>(
        loop, MiniGame::RegisterNoCaptcha, name, name + "@example.org", "hunter22", "hunter22");
    return std::to_string(answer.reply.user.id);
  }

  // Returns the bare HTTP status, since the tests compare refusals and successes by it.
  int Join(int id) { return Ask<JsonValue>(loop, MiniGame::Join<JsonValue>, id).status; }

  std::string LastId() {
    using Data = JoinedTournaments::GetLastScoreId::GetLastScoreIdData;
    return Ask<Data>(loop, MiniGame::GetLastScoreId<Data>, std::to_string(kFree)).reply.result;
  }

  // Takes the user and the last id separately, so a test can combine one player's id with
  // another's session, or use an id twice.
  Answer<SetScore::SetScoreData> Submit(int score, const std::string& user, const std::string& last_id) {
    return Ask<SetScore::SetScoreData>(loop, MiniGame::SetScore<SetScore::SetScoreData>, kFree, score, user, last_id);
  }

  Wallet::GetWallet::WalletDetails Balances() {
    // GetWalletDetails parses text, so the reply is turned back into JSON text first.
    return Wallet::GetWallet::GetWalletDetails(Ask<JsonValue>(loop, MiniGame::GetWallet<JsonValue>).reply.Dump());
  }

  // The balances every new player starts with; the sums expected below are counted from them.
  StandIn services{R"({"StandIn": {"start_usdt": 1000, "start_zkt": 100}})"};
};

TEST_F(PlatformClient, JoiningChargesOnceAndOnlyWhenAllCanBePaid) {
  SignUp("ann");
  EXPECT_EQ(Join(kTooDear), 402);
  EXPECT_EQ(Join(99), 404);
  EXPECT_EQ(Join(kEmberCup), 200);
  // Joining again is answered like the first time but charges nothing.
  EXPECT_EQ(Join(kEmberCup), 200);
  // 1000 - 5 and 100 - 10. The refused tournament has not taken its USDT either, though that part
  // could have been paid.
  EXPECT_THAT(Balances(), testing::FieldsAre(995, 90));

  using Active = JoinedTournaments::ActiveTournaments::ActivetournamentsData;
  auto active = Ask<Active>(loop, MiniGame::Activetournaments<Active>).reply.result;
  ASSERT_EQ(active.size(), 1);
  // The price arrives as text inside the record, and entry_priceData is filled by this call, so it
  // has to come before the read.
  active[0].CalculateEntry_priceData();
  EXPECT_EQ(active[0].entry_priceData.zkt.amount, 10);
  EXPECT_EQ(active[0].GetRewards().rank_1.at(0).type, "percent");

  using New = Tournaments::NewRunningTournaments::NewRunningTournamentsData;
  using Games = Front::GetAllGamesWithSearch::GetAllGamesWithSearchData;
  EXPECT_EQ(Ask<New>(loop, MiniGame::NewRunningTournaments<New>).reply.result.data.size(), 3);
  EXPECT_EQ(Ask<Games>(loop, MiniGame::getAllGamesWithSearch<Games>).reply.result.data.at(0).name, "Dravik");
}

TEST_F(PlatformClient, JoiningNeedsTheRightDigest) {
  SignUp("ann");
  Ask<API_Service::KRV::Auth::Login::LoginData>(loop, API_Service::CardGame::CardGameApiHandler::Login,
                                                "ann@example.org", "hunter22", "");
  EXPECT_EQ(Join(kFree), 200);
  // The sign-in is untouched and just the key changes, so the 403 comes from the digest. A
  // tournament not yet joined is used, so that an earlier entry can't explain the answer.
  ApiServices::Key = "another";
  EXPECT_EQ(Join(kEmberCup), 403);
}

TEST_F(PlatformClient, AScoreNeedsAnEntryAndAFreshDigestAndTheBestOneRanks) {
  const std::string ann = SignUp("ann");
  // Refused because ann has not joined yet, although the last id is fresh.
  EXPECT_EQ(Submit(5, ann, LastId()).status, 403);
  Join(kFree);
  const std::string used = LastId();
  EXPECT_EQ(Submit(5, ann, used).reply.result.rank, 1);
  // The id was spent by the accepted score of 5, so even a higher score is refused with it.
  EXPECT_EQ(Submit(900, ann, used).status, 403);
  // Accepted with a fresh id, but 2 is below 5 and doesn't change what the board shows.
  EXPECT_EQ(Submit(2, ann, LastId()).status, 200);

  const std::string bob = SignUp("bob");
  Join(kFree);
  // Bob is signed in now, so a score in ann's name is refused.
  EXPECT_EQ(Submit(900, ann, LastId()).status, 403);
  EXPECT_EQ(Submit(7, bob, LastId()).status, 200);

  using Board = Tournaments::GetLeaderBoards::LeaderBoardData;
  std::vector<std::string> lines;
  for (const auto& row : Ask<Board>(loop, MiniGame::GetLeaderBoards<Board>, kFree).reply.result) {
    // The email follows the score without a space. It is expected to be empty; a board that gave
    // it away would break the comparison.
    lines.push_back(fmt::format("{} {} {} {}{}", row.rank, row.user_id, row.user.name, row.score, row.user.email));
  }
  // Bob's 7 stands above ann's 5, with no trace of the 900 refused twice.
  EXPECT_THAT(lines, testing::ElementsAre("1 " + bob + " bob 7", "2 " + ann + " ann 5"));
}

TEST_F(PlatformClient, TheWebPagesRegisterAndShowOnlyATokensOwnAccount) {
  // Posts the form as a browser would, without MiniGame, so it signs nobody in. The encoded
  // address decodes to <b>@example.org, which puts markup into the account.
  const auto submit_form = [&] {
    HttpRequest request("POST", Settings::Get<API_Service::MiniGameConfig>("MiniGameConfig").RegisterUrl);
    request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
    request.body = "name=ann&email=%3Cb%3E%40example.org&password=hunter22&password_confirmation=hunter22";
    request.Send();
    EXPECT_TRUE(loop.RunUntil([&] { return request.IsDone(); }));
    return request.Response()->status;
  };
  EXPECT_THAT(services.Get("/cards/register").body, testing::HasSubstr("<form"));
  EXPECT_EQ(submit_form(), 200);
  // The same address a second time is a conflict.
  EXPECT_EQ(submit_form(), 409);

  Ask<Auth::LoginNoCaptcha::LoginNoCaptchaData>(loop, MiniGame::LoginNoCaptcha, "<b>@example.org", "hunter22");
  const std::string panel = "/cards/thirdparty-login?token=";
  // The page must show the address as text: its opening bracket comes back as &lt; and can't start
  // a tag.
  EXPECT_THAT(services.Get(panel + MiniGame::GetToken() + "&redirect=/panel/profile").body,
              testing::HasSubstr("&lt;b>@"));
  EXPECT_THAT(services.Get(panel + MiniGame::GetToken() + "&redirect=/panel/wallets").body,
              testing::HasSubstr("100 ZKT"));
  EXPECT_EQ(services.Get(panel + "guess").status, 401);
}

}  // namespace
}  // namespace DravikEngine::Testing
