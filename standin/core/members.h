// What the card services and the tournament platform share. They know the same accounts as the account back end, and
// the same balances, but by a number and with tokens of their own.
#pragma once

#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services::Members {

inline constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE REFERENCES users,
  last_login TEXT NOT NULL DEFAULT '', key TEXT NOT NULL DEFAULT '');
)";

inline constexpr const char* kToken = Users::kMemberToken;
inline constexpr std::int64_t kTokenSeconds = 30 * 24 * 60 * 60;

// {id, name, username, email}. An account gets its number when it first comes here.
Json Profile(Database& db, const User& user);

// From the form's "email" and "password".
User SignIn(Call& call);
// From the form's "name", "email", "password" and "password_confirmation".
User Register(Call& call);

std::string IssueToken(Database& db, const User& user);
User Authenticate(Database& db, const std::string& token);

// For a route that needs one of these tokens. The handler gives only the result, and this puts the envelope around it.
Router::Handler Only(Router::Handler handler);

Json Envelope(Json result);

// One page of the rows, by the query's "page" and "per_page".
Json Paged(const Call& call, const Json& rows);

// The whole text as a number. Refuses any other.
int Number(const std::string& text, const char* name);

}  // namespace DravikEngine::Services::Members
