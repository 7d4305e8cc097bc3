// Confirming that an e-mail address is its account's.
#pragma once

#include "core/call.h"

namespace DravikEngine::Services {

// Marks the account's address as unconfirmed, and mails it a link that replaces any earlier one.
void AskToConfirmEmail(Call& call, const std::string& user_id);

// What the link leads to.
void ConfirmEmail(Database& db, const std::string& code);

}  // namespace DravikEngine::Services
