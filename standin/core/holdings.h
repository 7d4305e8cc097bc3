// What an account owns. Each change is refused when it would leave less than nothing or more than the game can count.
#pragma once

#include "core/call.h"

namespace DravikEngine::Services::Holdings {

enum class Currency { Coins, Usdt, Zkt, Xp };

// "coins", "usdt", "zkt" or "xp", in either case.
std::optional<Currency> ParseCurrency(std::string_view name);

std::int64_t Balance(Database& db, const std::string& user_id, Currency currency);
void Grant(Database& db, const std::string& user_id, Currency currency, std::int64_t amount);
// Refuses with kPaymentRequired when the balance is short.
void Charge(Database& db, const std::string& user_id, Currency currency, std::int64_t amount);

// A negative quantity takes away, and a line that reaches 0 goes.
void AddCard(Database& db, const std::string& user_id, const std::string& card, const std::string& variant,
             std::int64_t quantity);
void AddPack(Database& db, const std::string& user_id, const std::string& pack, std::int64_t quantity);

// Replaces the deck with the same "tid" in its place, or adds it at the end.
void SaveDeck(Database& db, const std::string& user_id, const Json& deck);

// A catalogue deck, and the cards in it.
void GrantDeck(Database& db, const std::string& user_id, const std::string& deck);

// A catalogue reward. Unless it repeats, it is refused to one who has it, or has another of its group.
void GrantReward(Database& db, const std::string& user_id, const std::string& reward);

}  // namespace DravikEngine::Services::Holdings
