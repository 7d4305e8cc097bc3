/*
 * Tracks in validation_level whether an account's address has been confirmed, by means of a mailed
 * token that lasts seven days. Asking sets the level to 0 and sends the token; opening the link
 * leads back to the account through that token and sets the level to 1.
 */
#include "core/email_confirmation.h"

#include <fmt/core.h>

#include "core/clock.h"
#include "core/mail.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

constexpr const char* kConfirmationToken = "confirmation";
constexpr std::int64_t kLinkSeconds = 7 * kSecondsPerDay;

}  // namespace

void AskToConfirmEmail(Call& call, const std::string& user_id) {
  const User user = Users::FindById(call.db, user_id).value();
  call.db.Run("UPDATE users SET validation_level = 0 WHERE id = ?", user.id);
  // Revoked before the new token is issued, since the call names only the account and the kind of
  // token.
  Users::RevokeTokens(call.db, user.id, kConfirmationToken);
  const std::string code = Users::IssueToken(call.db, user.id, kConfirmationToken, kLinkSeconds);
  SendMail(call.config, user.email, "Confirm your e-mail address",
           fmt::format("Hello {}, please open this link:\n{}/accounts/users/email/confirm/{}", user.username,
                       call.config.address, code));
}

void ConfirmEmail(Database& db, const std::string& code) {
  const auto user = Users::FindByToken(db, code, kConfirmationToken);
  if (!user) throw Refusal(kNotFound, "This link is no longer valid");
  db.Run("UPDATE users SET validation_level = 1 WHERE id = ?", user->id);
  // The link works once: opening it again finds no token and is refused with kNotFound.
  Users::RevokeTokens(db, user->id, kConfirmationToken);
}

}  // namespace DravikEngine::Services
