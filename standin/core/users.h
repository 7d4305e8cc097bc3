// Accounts, their passwords and their tokens. Whatever cannot be done throws a Refusal.
#pragma once

#include "core/call.h"

namespace DravikEngine::Services::Users {

std::optional<User> FindById(Database& db, const std::string& id);
// Names and addresses are compared without regard to case.
std::optional<User> FindByName(Database& db, const std::string& username);
std::optional<User> FindByEmail(Database& db, const std::string& email);
User Named(Database& db, const std::string& username);

// A player with the starting balances.
User Create(Database& db, const Config& config, const std::string& username, const std::string& email,
            const std::string& password);

// Refuses an address that is malformed or has an account already.
void CheckNewEmail(Database& db, const std::string& email);

void SetPassword(Database& db, const Config& config, const std::string& user_id, const std::string& password);
bool HasPassword(Database& db, const std::string& user_id, const std::string& password);

// The account with that name or, if it holds an "@", address.
User SignIn(Database& db, const std::string& name_or_email, const std::string& password);

// A token's kind says what it is good for; a file of endpoints may have kinds of its own.
inline constexpr const char* kAccessToken = "access";
inline constexpr const char* kRefreshToken = "refresh";
// The card services' and the tournament platform's, which share theirs.
inline constexpr const char* kMemberToken = "member";

std::string IssueToken(Database& db, const std::string& user_id, const char* kind, std::int64_t seconds);
std::optional<User> FindByToken(Database& db, const std::string& token, const char* kind);
void RevokeTokens(Database& db, const std::string& user_id, const char* kind);

// An access token belongs to the sign-in whose refresh token it was issued with, at the sign-in or at a refresh.
std::string IssueAccessToken(Database& db, const std::string& user_id, const std::string& refresh_token,
                             std::int64_t seconds);

// Refuses from now on every token that the account was signed in with, at every service. With `except_access_token`,
// the sign-in of that access token goes on: its refresh token and each access token issued with it.
void SignOutEverywhere(Database& db, const std::string& user_id, const std::string& except_access_token = "");

// The account of an access token, which is noted as online.
User Authenticate(Database& db, const std::string& token);

// The whole record that the game loads, as `viewer` may see it.
Json Record(Database& db, const std::string& user_id, const User& viewer);

}  // namespace DravikEngine::Services::Users
