#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {
namespace {

class StandInShop : public testing::Test {
 protected:
  StandIn::Reply Post(const std::string& path, const std::string& json) {
    return services.Post("/accounts/users/" + path, json, ann.token);
  }

  std::string Holdings(const StandIn::Account& account) {
    const JsonValue record = services.Record(account);
    return record["usdt"].Dump() + record["cards"].Dump() + record["packs"].Dump() + record["decks"].Dump();
  }

  StandIn services;
  // Has to stay below services: members are initialised in the order of declaration, and this one
  // already calls Register.
  StandIn::Account ann = services.Register("ann");
};

TEST_F(StandInShop, RefusalsChangeNothing) {
  const std::string before = Holdings(ann);
  // The huge quantity expects 400, not 402, so it must be refused as a quantity before any price
  // is worked out. The first deck is refused because its tid differs from the one in the path, the
  // second because it has no hero.
  const std::tuple<const char*, const char*, int> requests[] = {
      {"cards/buy/", R"({"card":"kaldrax","variant":"gilded","quantity":2})", 402},
      {"cards/buy/", R"({"card":"kaldrax","variant":"standard","quantity":-1})", 400},
      {"cards/buy/", R"({"card":"kaldrax","variant":"gilded","quantity":2147483647})", 400},
      {"cards/buy/", R"({"card":"kaldrax","variant":"free","quantity":1})", 404},
      {"cards/buy/", R"({"card":"brenna","variant":"standard","quantity":1})", 404},
      {"cards/sell/", R"({"card":"kaldrax","variant":"standard","quantity":1})", 400},
      {"cards/sell/", R"({"card":"kaldrax","variant":"standard","quantity":-1})", 400},
      {"packs/buy/", R"({"pack":"elite","quantity":0})", 400},
      {"packs/open", R"({"pack":"elite"})", 400},
      {"deck/a", R"({"tid":"b","title":"","hero":{"tid":"","variant":"","quantity":1},"cards":[]})", 400},
      {"deck/a", R"({"tid":"a","title":"","cards":[]})", 400},
  };
  for (const auto& [path, json, status] : requests) EXPECT_EQ(Post(path, json).status, status) << path << json;
  EXPECT_EQ(Holdings(ann), before);
}

TEST_F(StandInShop, OnlyItsOwnerDeletesADeck) {
  const std::string deck = R"({"tid":"a","title":"A","hero":{"tid":"","variant":"","quantity":1},"cards":[]})";
  EXPECT_EQ(Post("deck/a", deck).body, "[" + deck + "]");
  // The reply is ignored on purpose of the check below: only ann's stored deck tells whether bob's
  // request had an effect.
  services.Send("DELETE", "/accounts/users/deck/a", "", services.Register("bob").token);
  EXPECT_EQ(services.Record(ann)["decks"].Items().size(), 1u);
}

TEST_F(StandInShop, PurchasesAtOnceSpendABalanceOnce) {
  services.Sql("UPDATE users SET usdt = 1000");
  std::vector<std::future<int>> buyers;
  for (int i = 0; i < 8; ++i) {
    // Without std::launch::async the library may put a call off until get(), and the purchases
    // would run one after another. The counter is captured by value because the loop goes on
    // changing it.
    buyers.push_back(std::async(std::launch::async, [this, i] {
      return i % 2 ? Post("packs/buy/", R"({"pack":"elite","quantity":1})").status
                   : Post("cards/buy/", R"({"card":"kaldrax","variant":"standard","quantity":2})").status;
    }));
  }
  std::multiset<int> statuses;
  for (std::future<int>& buyer : buyers) statuses.insert(buyer.get());
  EXPECT_EQ(statuses.count(200), 1u);
  EXPECT_EQ(statuses.count(402), 7u);
  const JsonValue record = services.Record(ann);
  // Either kind of purchase may win, so both have to cost 800: 1000 - 800 = 200, and a second one
  // would need 1600.
  EXPECT_EQ(record["usdt"].AsInteger(), 200);
  EXPECT_EQ(record["cards"].Items().size() + record["packs"].Items().size(), 1u);
}

TEST_F(StandInShop, PacksFollowTheirOdds) {
  constexpr int kPacks = 150;
  services.Sql(fmt::format("INSERT INTO user_packs VALUES ('{}', 'elite', {})", ann.id, kPacks));
  std::map<std::string, std::string> rarity;
  const auto rows = services.Sql("SELECT tid, record ->> 'rarity' FROM catalogue WHERE kind = 'card'");
  // Sql returns the columns of all rows in one flat list, so tid and rarity alternate and the
  // index moves by two.
  for (std::size_t i = 0; i < rows.size(); i += 2) rarity[rows[i]] = rows[i + 1];

  std::map<std::string, int> drawn;
  for (int i = 0; i < kPacks; ++i) {
    const std::vector<JsonValue> cards = Post("packs/open", R"({"pack":"elite"})").json.Items();
    ASSERT_EQ(cards.size(), 5u);
    for (const JsonValue& card : cards) {
      // The first card of a pack has odds of its own and is counted under its own keys. The
      // address comparison works because the loop takes the cards by reference.
      ++drawn[(&card == &cards.front() ? "first " : "") + rarity[card["tid"].ToText()]];
      ++drawn[card["variant"].ToText()];
    }
  }

  // The stand-in's draws are not seeded, so each bound is six standard deviations wide.
  const auto expect_share = [&](const std::string& what, int draws, double share) {
    // For "first rare", 150 * 0.75 = 112.5 are expected and the deviation is sqrt(28.125), about
    // 5.3, so 81 to 144 pass.
    EXPECT_NEAR(drawn[what], draws * share, 6 * std::sqrt(draws * share * (1 - share))) << what;
  };
  EXPECT_EQ(drawn["first rare"] + drawn["first mythic"], kPacks);
  expect_share("first rare", kPacks, 0.75);
  expect_share("common", 4 * kPacks, 0.4);
  expect_share("mythic", 4 * kPacks, 0.04);
  expect_share("gilded", 5 * kPacks, 0.2);
}

}  // namespace
}  // namespace DravikEngine::Testing
