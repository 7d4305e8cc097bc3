// A forgotten password: a code by mail, and a new password in exchange for it.
#include <fmt/core.h>

#include "base/text.h"
#include "core/clock.h"
#include "core/mail.h"
#include "core/router.h"
#include "core/secrets.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

// A code is short enough to type, so it allows few guesses and does not last.
constexpr std::size_t kCodeBytes = 4;
constexpr int kGuesses = 5;
constexpr int kCodeMinutes = 30;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS reset_codes (
  user_id TEXT PRIMARY KEY, email TEXT NOT NULL, hash TEXT NOT NULL, expires INTEGER NOT NULL,
  guesses INTEGER NOT NULL))";

Json MailCode(Call& call) {
  const auto user = Users::FindByEmail(call.db, call.Text("email"));
  if (!user) throw Refusal(kNotFound, "No account has that e-mail address");

  const std::string code = Text::ToUpper(Secrets::Random(kCodeBytes));
  call.db.Run("INSERT OR REPLACE INTO reset_codes VALUES (?, ?, ?, ?, ?)", user->id, user->email,
              Secrets::HashToken(code), Now() + kCodeMinutes * 60, kGuesses);
  SendMail(call.config, user->email, "Your password reset code",
           fmt::format("Hello {}, this code is good for {} minutes:\n{}", user->username, kCodeMinutes, code));
  return Json::object();
}

bool GuessFits(Database& db, const User& user, const std::string& code) {
  const Json row = db.Row(
      "UPDATE reset_codes SET guesses = guesses - 1 WHERE user_id = ? AND email = ? AND guesses > 0 AND expires > ? "
      "RETURNING hash",
      user.id, user.email, Now());
  return !row.is_null() && row.front() == Secrets::HashToken(Text::ToUpper(Text::Trim(code)));
}

Json SetPassword(Call& call) {
  const auto user = Users::FindByEmail(call.db, call.Text("email"));
  if (!user || !GuessFits(call.db, *user, call.Text("code"))) {
    return call.Fail(kForbidden, {{"error", "That code is wrong or no longer valid"}});
  }
  Users::SetPassword(call.db, call.config, user->id, call.Text("password"));
  call.db.Run("DELETE FROM reset_codes WHERE user_id = ?", user->id);
  // Whoever knew the old password is signed out, here and at the card services and the tournament platform.
  Users::SignOutEverywhere(call.db, user->id);
  return Json::object();
}

const Endpoints password_recovery(kSchema, [](Router& router) {
  router.Post("/accounts/users/password/reset", Access::Anyone, MailCode);
  router.Post("/accounts/users/password/reset/confirm", Access::Anyone, SetPassword);
});

}  // namespace
}  // namespace DravikEngine::Services
