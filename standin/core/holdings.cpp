/*
 * Reads what an account holds, works out the new total and writes that total back. Balances, cards
 * and packs all take their totals from Sum, which refuses a result below 0 or above kMaxNumber.
 * Rewards fan out into the other grants, so a refusal can come after some rows are written.
 * Callers therefore need a transaction around each call, such as the one Router::Dispatch opens.
 */
#include "core/holdings.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/catalogue.h"

namespace DravikEngine::Services::Holdings {
namespace {

struct CurrencyInfo {
  const char* column;
  const char* title;
  const char* update;
};

// In the order of Currency.
constexpr std::array<CurrencyInfo, 4> kCurrencies{{
    {"coins", "coins", "UPDATE users SET coins = ? WHERE id = ?"},
    {"usdt", "USDT", "UPDATE users SET usdt = ? WHERE id = ?"},
    {"zkt", "ZKT", "UPDATE users SET zkt = ? WHERE id = ?"},
    {"xp", "XP", "UPDATE users SET xp = ? WHERE id = ?"},
}};

// The enum's value is the index, so a new Currency needs its entry at the same place in
// kCurrencies.
const CurrencyInfo& Info(Currency currency) { return kCurrencies[static_cast<int>(currency)]; }

void CheckAmount(std::int64_t amount) {
  if (amount < 0) throw Refusal(kBadRequest, "Invalid amount");
}

// Both limits are tested before adding, so held + change cannot overflow as long as held is
// between 0 and kMaxNumber. With 5 held, a change of -5 gives 0, while -7 is less than -5 and is
// refused.
std::int64_t Sum(std::int64_t held, std::int64_t change, const char* what, Status when_short = kBadRequest) {
  if (change < -held) throw Refusal(when_short, fmt::format("Not enough {}", what));
  if (change > kMaxNumber - held) throw Refusal(kBadRequest, fmt::format("An account cannot hold that many {}", what));
  return held + change;
}

void ChangeBalance(Database& db, const std::string& user_id, Currency currency, std::int64_t change) {
  const CurrencyInfo& info = Info(currency);
  db.Run(info.update, Sum(Balance(db, user_id, currency), change, info.title, kPaymentRequired), user_id);
}

std::int64_t Quantity(const Json& row) { return row.is_null() ? 0 : row.front().get<std::int64_t>(); }

}  // namespace

std::optional<Currency> ParseCurrency(std::string_view name) {
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    if (Text::ToLower(name) == kCurrencies[i].column) return static_cast<Currency>(i);
  }
  return std::nullopt;
}

std::int64_t Balance(Database& db, const std::string& user_id, Currency currency) {
  // For an unknown user the row is null and at() throws, so a missing account is an error and not
  // a balance of 0.
  return db.Row("SELECT coins, usdt, zkt, xp FROM users WHERE id = ?", user_id).at(Info(currency).column);
}

void Grant(Database& db, const std::string& user_id, Currency currency, std::int64_t amount) {
  CheckAmount(amount);
  ChangeBalance(db, user_id, currency, amount);
}

void Charge(Database& db, const std::string& user_id, Currency currency, std::int64_t amount) {
  CheckAmount(amount);
  // CheckAmount has refused negative amounts by now, so the negation cannot overflow and a charge
  // cannot add to the balance.
  ChangeBalance(db, user_id, currency, -amount);
}

void AddCard(Database& db, const std::string& user_id, const std::string& card, const std::string& variant,
             std::int64_t quantity) {
  const std::int64_t held = Quantity(
      db.Row("SELECT quantity FROM user_cards WHERE user_id = ? AND tid = ? AND variant = ?", user_id, card, variant));
  // The statement stores the finished total and does not add to the old one. With 2 held and a
  // quantity of -2 it writes 0, and the DELETE below then removes the line.
  db.Run("INSERT INTO user_cards VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET quantity = excluded.quantity", user_id,
         card, variant, Sum(held, quantity, "cards"));
  db.Run("DELETE FROM user_cards WHERE user_id = ? AND quantity = 0", user_id);
}

void AddPack(Database& db, const std::string& user_id, const std::string& pack, std::int64_t quantity) {
  const std::int64_t held =
      Quantity(db.Row("SELECT quantity FROM user_packs WHERE user_id = ? AND tid = ?", user_id, pack));
  db.Run("INSERT INTO user_packs VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET quantity = excluded.quantity", user_id,
         pack, Sum(held, quantity, "packs"));
  db.Run("DELETE FROM user_packs WHERE user_id = ? AND quantity = 0", user_id);
}

void SaveDeck(Database& db, const std::string& user_id, const Json& deck) {
  db.Run("INSERT INTO user_decks VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET record = excluded.record", user_id,
         deck.at("tid"), deck);
}

void GrantDeck(Database& db, const std::string& user_id, const std::string& deck) {
  const Json record = Catalogue::Get(db, Catalogue::kDeck, deck);
  // One that the player has already, and may have edited, stays as it is.
  db.Run("INSERT OR IGNORE INTO user_decks VALUES (?, ?, ?)", user_id, deck, record);
  for (const Json& line : record.at("cards")) {
    // The cards are added even if the deck row was there already, so granting a deck twice gives
    // its cards twice.
    AddCard(db, user_id, line.at("tid"), line.at("variant"), line.at("quantity"));
  }
}

void GrantReward(Database& db, const std::string& user_id, const std::string& reward) {
  const Json record = Catalogue::Get(db, Catalogue::kReward, reward);
  const std::string group = record.at("group");
  // The test for '' keeps rewards without a group from blocking one another, as they all share the
  // empty group.
  if (!record.at("repeat").get<bool>() &&
      db.Exists("SELECT 1 FROM user_rewards WHERE user_id = ?1 AND (tid = ?2 OR (?3 != '' AND reward_group = ?3))",
                user_id, reward, group)) {
    throw Refusal(kConflict, "You have had this reward already");
  }
  // A repeating reward may have its row already, hence the IGNORE. Its group is recorded too, and
  // so counts against a reward of that group that does not repeat.
  db.Run("INSERT OR IGNORE INTO user_rewards VALUES (?, ?, ?)", user_id, reward, group);

  Grant(db, user_id, Currency::Coins, record.at("coins"));
  Grant(db, user_id, Currency::Xp, record.at("xp"));
  const std::string variant = Catalogue::DefaultVariant(db);
  for (const Json& card : record.at("cards")) AddCard(db, user_id, card, variant, 1);
  for (const Json& pack : record.at("packs")) AddPack(db, user_id, pack, 1);
  for (const Json& deck : record.at("decks")) GrantDeck(db, user_id, deck);
}

}  // namespace DravikEngine::Services::Holdings
