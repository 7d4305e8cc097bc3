// What ZKT buys: the two access rights, and card upgrades.
#include "base/text.h"
#include "config/settings.h"
#include "core/catalogue.h"
#include "core/clock.h"
#include "core/holdings.h"
#include "core/router.h"

namespace DravikEngine::Services {
namespace {

using Holdings::Currency;

// Sells two access rights and card upgrades at prices taken from the settings. Each has a GET
// route that quotes the price and a POST route that charges it through Holdings. Access is stored
// with the user as the time at which it ends: deck access grows with each purchase, while
// leaderboard access lasts until the next lottery and cannot be bought again before then. The
// quote and the sale of an upgrade both use FindUpgrade, so they follow the same rules and sums.
constexpr int kMaxPeriods = 100;

struct Prices {
  int deck_access = 0;
  int deck_access_days = 0;
  int leaderboard_access = 0;
  int lottery_days = 0;
  int upgrade_zkt = 0;
  int upgrade_xp = 0;
  DRAVIK_FIELDS(deck_access, deck_access_days, leaderboard_access, lottery_days, upgrade_zkt, upgrade_xp)

  static Prices Get() { return Settings::Get<Prices>("StandInPrices"); }
};

Json DeckAccessInfo(Call&) {
  const Prices prices = Prices::Get();
  return {{"price", prices.deck_access}, {"periodDays", prices.deck_access_days}};
}

// The days are added to those that are left.
Json BuyDeckAccess(Call& call) {
  const Prices prices = Prices::Get();
  const std::int64_t periods = call.Int("quantity", 1, kMaxPeriods);
  Holdings::Charge(call.db, call.user.id, Currency::Zkt, periods * prices.deck_access);
  // max() picks the later of the old end and now. With 3 days left, a period of 30 days gives 33;
  // if access ended long ago, the 30 days count from now and not from the old end.
  call.db.Run("UPDATE users SET deck_access = max(deck_access, ?) + ? WHERE id = ?", Now(),
              periods * prices.deck_access_days * kSecondsPerDay, call.user.id);
  return Json::object();
}

std::int64_t NextLottery() {
  // At least one day, since a period of 0 would make the division below fail.
  const std::int64_t period = std::max(1, Prices::Get().lottery_days) * kSecondsPerDay;
  // Lotteries fall on whole multiples of the period. With 7 days, or 604800 seconds, a clock at
  // 1000000 gives (1 + 1) * 604800 = 1209600. Exactly on a multiple the result is the following
  // one, so it is always later than now.
  return (Now() / period + 1) * period;
}

Json LeaderboardAccessInfo(Call&) {
  return {{"price", Prices::Get().leaderboard_access}, {"nextLeaderboardLotteryTime", DateText(NextLottery())}};
}

Json BuyLeaderboardAccess(Call& call) {
  // One is the only quantity accepted, because access runs to a fixed date and a second purchase
  // would add nothing.
  const std::int64_t quantity = call.Int("quantity", 1, 1);
  // The condition is part of the update, so checking and granting are one step. No row changes
  // while access still runs; access that ends at this very second can be bought anew.
  if (!call.db.Run("UPDATE users SET leaderboard_access = ? WHERE id = ? AND leaderboard_access <= ?", NextLottery(),
                   call.user.id, Now())) {
    throw Refusal(kConflict, "You have leaderboard access already");
  }
  // Charged after the update, so that a player who is refused above has paid nothing.
  Holdings::Charge(call.db, call.user.id, Currency::Zkt, quantity * Prices::Get().leaderboard_access);
  return Json::object();
}

struct Upgrade {
  std::string from, to;  // Ids of cards.
  std::int64_t zkt = 0, xp = 0;
};

// Each level costs more than the last, and the first costs no XP.
Upgrade FindUpgrade(Database& db, const std::string& from_number, const std::string& to_number) {
  // The same card one level up has a number higher by this much: 2015 may rise to 3015 and to no
  // other.
  constexpr int kNumbersPerLevel = 1000;
  const auto numbered = [&](const std::string& number) {
    // The number arrives as text, and SQLite does not treat the number 2015 and the text '2015' as
    // equal here, hence the cast.
    const Json row = db.Row("SELECT record FROM catalogue WHERE kind = ? AND CAST(record ->> 'mytharId' AS TEXT) = ?",
                            Catalogue::kCard, number);
    return row.is_null() ? row : Json::parse(row.front().get<std::string>());
  };
  const Json from = numbered(from_number);
  const Json to = numbered(to_number);
  if (from.is_null()) throw Refusal(kNotFound, "This card cannot be upgraded");
  // The sum is made in 64 bits, so that a number near the top of the int range does not overflow.
  // A to_number that cannot be parsed is an empty optional, which equals no number and is refused.
  if (Text::Parse(to_number) != std::int64_t{Text::Parse(from_number).value_or(0)} + kNumbersPerLevel) {
    throw Refusal(kBadRequest, "A card rises one level at a time");
  }
  // Tested after the step of one level, so a missing card here means that no higher level exists,
  // and not that the request named a wrong number.
  if (to.is_null()) throw Refusal(kNotFound, "This card is at its highest level");
  const Prices prices = Prices::Get();
  // A missing level, or one below 1, counts as 1, which keeps the XP price below from becoming
  // negative.
  const std::int64_t level = std::max(1, from.value("level", 1));
  // From level 1 the price is upgrade_zkt and no XP; from level 3 it is three times upgrade_zkt
  // and twice upgrade_xp.
  return {from.at("tid"), to.at("tid"), prices.upgrade_zkt * level, prices.upgrade_xp * (level - 1)};
}

Json UpgradePrice(Call& call) {
  const Upgrade upgrade = FindUpgrade(call.db, call.Query("fromCardId"), call.Query("toCardId"));
  return {{"zkt", upgrade.zkt}, {"xp", upgrade.xp}};
}

// One copy rises, and keeps its variant. The request names none, so it is the one that the player got first.
Json UpgradeCard(Call& call) {
  const Upgrade upgrade = FindUpgrade(call.db, call.Text("fromCardId"), call.Text("toCardId"));
  const Json line = call.db.Row("SELECT variant FROM user_cards WHERE user_id = ? AND tid = ? ORDER BY rowid",
                                call.user.id, upgrade.from);
  if (line.is_null()) throw Refusal(kBadRequest, "You do not have this card");
  // Both prices are charged before the cards change hands.
  Holdings::Charge(call.db, call.user.id, Currency::Zkt, upgrade.zkt);
  Holdings::Charge(call.db, call.user.id, Currency::Xp, upgrade.xp);
  // The last argument is a change in the number of copies: -1 takes one of the old card, and 1
  // below gives one of the new.
  Holdings::AddCard(call.db, call.user.id, upgrade.from, line.front(), -1);
  Holdings::AddCard(call.db, call.user.id, upgrade.to, line.front(), 1);
  return {{"tid", upgrade.to}};
}

const Endpoints purchases([](Router& router) {
  router.Get("/accounts/users/deck/access-info", Access::Player, DeckAccessInfo);
  router.Post("/accounts/users/deck/deck-access", Access::Player, BuyDeckAccess);
  router.Get("/accounts/users/leaderboard/leaderboard-access-info", Access::Player, LeaderboardAccessInfo);
  router.Post("/accounts/users/leaderboard/leaderboard-access", Access::Player, BuyLeaderboardAccess);
  router.Get("/accounts/users/cards/upgrade", Access::Player, UpgradePrice);
  router.Post("/accounts/users/cards/upgrade", Access::Player, UpgradeCard);
});

}  // namespace
}  // namespace DravikEngine::Services
