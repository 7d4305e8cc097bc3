/*
 * Feeds small JSON texts to the wallet and tournament records and checks what they make of
 * missing, malformed and repeated values, and whether a problem is logged.
 */
#include <gmock/gmock.h>

#include "platform/mini_game.h"
#include "support/log_capture.h"

namespace DravikEngine::Testing {
namespace {

using API_Service::MiniGame::Tournaments::RunningTournamnets;
using API_Service::MiniGame::Wallet::GetWallet;

TEST(PlatformRecords, BalancesComeFromTheLastRowOfEachCoin) {
  // The first case gives 12 USDT because coin names are case-sensitive, so the 99 under "usdt" is
  // ignored. In the third, "1.5" is no whole number: it counts as 0 and is logged, while the ZKT
  // row is still read.
  const struct {
    std::string rows;
    int usdt, zkt, logged;
  } cases[] = {
      {R"([{"coin":"USDT","balance":"12","coin_id":null},{"coin":"ZKT"},{"coin":"usdt","balance":"99"},{}])", 12, 0, 0},
      {R"([{"coin":"ZKT","balance":"1"},{"coin":"ZKT","balance":"2"}])", 0, 2, 0},
      {R"([{"coin":"USDT","balance":"1.5"},{"coin":"ZKT","balance":"7"}])", 0, 7, 1},
      {"null", 0, 0, 0},
      {"7", 0, 0, 1},
  };
  for (const auto& each : cases) {
    // A new capture for each case, so the counts don't add up.
    LogCapture log;
    const auto wallet = GetWallet::GetWalletDetails(R"({"result":)" + each.rows + "}");
    EXPECT_THAT(wallet, testing::FieldsAre(each.usdt, each.zkt)) << each.rows;
    EXPECT_EQ(log.Problems().size(), each.logged) << each.rows;
  }
}

TEST(PlatformRecords, WhatAPriceOrPrizeTextLacksCountsAsNothing) {
  LogCapture log;
  RunningTournamnets::Datum row;
  row.entry_price = R"({"usdt":{"coin":"usdt","amount":3}})";
  row.CalculateEntry_priceData();
  EXPECT_EQ(row.entry_priceData.usdt.amount, 3);
  EXPECT_EQ(row.entry_priceData.zkt.amount, 0);
  EXPECT_TRUE(row.GetRewards().rank_1.empty());
  EXPECT_EQ(log.Problems().size(), 0);

  row.entry_price = row.rewards_app = "free!";
  row.CalculateEntry_priceData();
  // The 3 read earlier must not survive a text that can't be parsed.
  EXPECT_EQ(row.entry_priceData.usdt.amount, 0);
  EXPECT_TRUE(row.GetRewards().rank_1.empty());
  EXPECT_EQ(log.Problems().size(), 2);
}

}  // namespace
}  // namespace DravikEngine::Testing
