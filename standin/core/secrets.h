// Random tokens, and the hashes that are stored in place of tokens and passwords.
#pragma once

#include <string>

namespace DravikEngine::Services::Secrets {

// Twice as many hexadecimal digits as `bytes`.
std::string Random(std::size_t bytes);

// For what is too random to guess.
std::string HashToken(const std::string& token);

std::string HashPassword(const std::string& password, bool quick);
bool PasswordFits(const std::string& password, const std::string& hash);

}  // namespace DravikEngine::Services::Secrets
