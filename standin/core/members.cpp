/*
 * Puts a numbered membership, separate tokens and a fixed reply envelope on top of the accounts in
 * Users. Only joins these for a route: it authenticates the token, sets call.user, runs the
 * handler and wraps its result.
 */
#include "core/members.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/users.h"

namespace DravikEngine::Services::Members {
namespace {

constexpr int kDefaultPageSize = 100;

std::int64_t Positive(const Call& call, const char* key, int otherwise) {
  // A missing or empty value takes the default. The result is widened to 64 bits so that the
  // product in Paged cannot overflow.
  const int number = call.Query(key).empty() ? otherwise : Number(call.Query(key), key);
  if (number < 1) throw Refusal(kBadRequest, fmt::format("Invalid {}", key));
  return number;
}

}  // namespace

Json Profile(Database& db, const User& user) {
  // Ignored when the account has a row already, so its number stays the same from then on.
  db.Run("INSERT OR IGNORE INTO members (user_id) VALUES (?)", user.id);
  const Json id = db.Row("SELECT id FROM members WHERE user_id = ?", user.id).front();
  return {{"id", id}, {"name", user.username}, {"username", user.username}, {"email", user.email}};
}

User SignIn(Call& call) { return Users::SignIn(call.db, call.Field("email"), call.Field("password")); }

User Register(Call& call) {
  const std::string password = call.Field("password");
  if (password != call.Field("password_confirmation")) throw Refusal(kBadRequest, "The two passwords differ");
  return Users::Create(call.db, call.config, call.Field("name"), call.Field("email"), password);
}

std::string IssueToken(Database& db, const User& user) { return Users::IssueToken(db, user.id, kToken, kTokenSeconds); }

User Authenticate(Database& db, const std::string& token) {
  if (const auto user = Users::FindByToken(db, token, kToken)) return *user;
  throw Refusal(kUnauthorized, "Please sign in again");
}

Router::Handler Only(Router::Handler handler) {
  return [handler](Call& call) {
    call.user = Authenticate(call.db, call.Token());
    // A Refusal thrown by the handler skips the envelope, and Router::Handle answers it with its
    // own error object.
    return Envelope(handler(call));
  };
}

Json Envelope(Json result) {
  return {{"code", 200}, {"success", true}, {"message", ""}, {"result", result}, {"errors", Json::array()}};
}

Json Paged(const Call& call, const Json& rows) {
  const std::int64_t page = Positive(call, "page", 1);
  const std::int64_t size = Positive(call, "per_page", kDefaultPageSize);
  const std::int64_t total = std::ssize(rows);
  // Both ends are held to the total. With 250 rows at 100 a page, page 3 covers 200 to 250 and
  // reports from 201 to 250; page 4 is empty and reports from 251 to 250.
  const std::int64_t first = std::min((page - 1) * size, total);
  const std::int64_t last = std::min(first + size, total);
  return {
      {"current_page", page}, {"data", Json(rows.begin() + first, rows.begin() + last)},           {"from", first + 1},
      {"to", last},           {"last_page", std::max<std::int64_t>(1, (total + size - 1) / size)}, {"per_page", size},
      {"total", total}};
}

int Number(const std::string& text, const char* name) {
  if (const auto number = Text::Parse(text)) return *number;
  throw Refusal(kBadRequest, fmt::format("Invalid {}", name));
}

}  // namespace DravikEngine::Services::Members
