/*
 * Keeps accounts, passwords and tokens in the database, and holds no state of its own. Create and
 * SignIn lead to a User; IssueToken then hands out a random text of which only the hash is stored,
 * and Authenticate turns that text back into its User on later requests. IssueAccessToken also
 * links an access token to its refresh token, and SignOutEverywhere follows that link to spare one
 * sign-in while it ends the others. The refresh token has to be issued before the access token
 * that refers to it.
 */
#include "core/users.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/clock.h"
#include "core/secrets.h"

namespace DravikEngine::Services::Users {
namespace {

constexpr std::size_t kMinName = 2;
constexpr std::size_t kMaxName = 24;
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kIdBytes = 12;
constexpr std::size_t kTokenBytes = 32;

// Turns a missing row into an empty optional. A query used with this must return at least the four
// columns read here, since at() throws for one that is absent.
std::optional<User> FromRow(const Json& row) {
  if (row.is_null()) return std::nullopt;
  return User{row.at("id"), row.at("username"), row.at("email"), row.at("permission_level")};
}

void CheckNewName(Database& db, const std::string& name) {
  // Takes an unsigned char because isalnum is undefined for the negative values that a plain char
  // may have. Without "@" among the allowed characters, no name can be mistaken for an address in
  // SignIn.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (name.size() < kMinName || name.size() > kMaxName || !std::ranges::all_of(name, allowed)) {
    throw Refusal(kBadRequest, fmt::format("A user name has {} to {} letters, digits, _ or -", kMinName, kMaxName));
  }
  // The column is UNIQUE as well; looking first turns a clash into a Refusal that the player can
  // read.
  if (FindByName(db, name)) throw Refusal(kConflict, "That user name is taken");
}

std::string HashNewPassword(const Config& config, const std::string& password) {
  // The size counts bytes, so a letter outside ASCII counts more than once in UTF-8.
  if (password.size() < kMinPassword || password.size() > kMaxText) {
    throw Refusal(kBadRequest, fmt::format("A password has {} to {} characters", kMinPassword, kMaxText));
  }
  return Secrets::HashPassword(password, config.quick_hashing);
}

}  // namespace

std::optional<User> FindById(Database& db, const std::string& id) {
  return FromRow(db.Row("SELECT * FROM users WHERE id = ?", id));
}

std::optional<User> FindByName(Database& db, const std::string& username) {
  return FromRow(db.Row("SELECT * FROM users WHERE username = ?", username));
}

std::optional<User> FindByEmail(Database& db, const std::string& email) {
  return FromRow(db.Row("SELECT * FROM users WHERE email = ?", email));
}

User Named(Database& db, const std::string& username) {
  if (const auto user = FindByName(db, username)) return *user;
  throw Refusal(kNotFound, "User not found");
}

void CheckNewEmail(Database& db, const std::string& email) {
  const auto visible = [](unsigned char c) { return std::isgraph(c); };
  // Only the rough shape is checked: "a@b" passes, while "@b", "a@", "a@b@c" and anything with a
  // space do not.
  if (email.size() > kMaxText || std::ranges::count(email, '@') != 1 || email.starts_with('@') ||
      email.ends_with('@') || !std::ranges::all_of(email, visible)) {
    throw Refusal(kBadRequest, "That is not an e-mail address");
  }
  if (FindByEmail(db, email)) throw Refusal(kConflict, "That e-mail address has an account already");
}

User Create(Database& db, const Config& config, const std::string& username, const std::string& email,
            const std::string& password) {
  CheckNewName(db, username);
  CheckNewEmail(db, email);
  // RETURNING hands back the stored row with the column defaults filled in, among them permission
  // level 1, so no second query is needed. A failed check above throws before anything is written.
  return *FromRow(
      db.Row("INSERT INTO users (id, username, email, password_hash, coins, usdt, zkt) VALUES (?, ?, ?, ?, ?, ?, ?) "
             "RETURNING *",
             Secrets::Random(kIdBytes), username, email, HashNewPassword(config, password), config.start_coins,
             config.start_usdt, config.start_zkt));
}

void SetPassword(Database& db, const Config& config, const std::string& user_id, const std::string& password) {
  db.Run("UPDATE users SET password_hash = ? WHERE id = ?", HashNewPassword(config, password), user_id);
}

bool HasPassword(Database& db, const std::string& user_id, const std::string& password) {
  const Json row = db.Row("SELECT password_hash FROM users WHERE id = ?", user_id);
  // An unknown id gives false, like a wrong password.
  return !row.is_null() && Secrets::PasswordFits(password, row.front());
}

User SignIn(Database& db, const std::string& name_or_email, const std::string& password) {
  const bool is_email = name_or_email.find('@') != std::string::npos;
  const auto user = is_email ? FindByEmail(db, name_or_email) : FindByName(db, name_or_email);
  // An unknown account and a wrong password get the same words, so the message does not tell which
  // of the two it was.
  if (!user || !HasPassword(db, user->id, password)) throw Refusal(kUnauthorized, "Invalid username or password");
  return *user;
}

std::string IssueToken(Database& db, const std::string& user_id, const char* kind, std::int64_t seconds) {
  // Expired tokens are cleared here, and only those of this user. The limit mirrors FindByToken: a
  // token that expires at 100 is no longer accepted at 100, and may be deleted from then on.
  db.Run("DELETE FROM tokens WHERE user_id = ? AND expires <= ?", user_id, Now());
  std::string token = Secrets::Random(kTokenBytes);
  // The plain token exists only in the returned string; it cannot be recovered from the table
  // later.
  db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", Secrets::HashToken(token), kind, user_id, Now() + seconds);
  return token;
}

std::optional<User> FindByToken(Database& db, const std::string& token, const char* kind) {
  // The kind has to match too, so a refresh token is not accepted where an access token is asked
  // for.
  return FromRow(
      db.Row("SELECT users.* FROM tokens JOIN users ON id = user_id WHERE hash = ? AND kind = ? AND expires > ?",
             Secrets::HashToken(token), kind, Now()));
}

void RevokeTokens(Database& db, const std::string& user_id, const char* kind) {
  db.Run("DELETE FROM tokens WHERE user_id = ? AND kind = ?", user_id, kind);
}

std::string IssueAccessToken(Database& db, const std::string& user_id, const std::string& refresh_token,
                             std::int64_t seconds) {
  std::string token = IssueToken(db, user_id, kAccessToken, seconds);
  // Both hashes refer to rows of tokens, so this comes after IssueToken, and the refresh token
  // must have its row already.
  db.Run("INSERT INTO access_sign_ins VALUES (?, ?)", Secrets::HashToken(token), Secrets::HashToken(refresh_token));
  return token;
}

// An access token from before sign-ins were recorded keeps only itself: its refresh token goes with the others.
void SignOutEverywhere(Database& db, const std::string& user_id, const std::string& except_access_token) {
  const std::string kept_access = except_access_token.empty() ? "" : Secrets::HashToken(except_access_token);
  // Finds the refresh token of the sign-in to be spared; no row means that there is none to keep.
  const Json sign_in = db.Row("SELECT refresh_hash FROM access_sign_ins WHERE access_hash = ?", kept_access);
  const std::string kept_refresh = sign_in.is_null() ? "" : sign_in.front().get<std::string>();
  // Say A1 and A2 were issued with R1, and A3 with R2. Sparing A1 finds R1 and keeps A1, A2 and
  // R1, while A3 and R2 go. Member tokens belong to no sign-in here and go as well; kinds that are
  // not listed stay.
  db.Run(
      "DELETE FROM tokens WHERE user_id = ? AND kind IN (?, ?, ?) AND hash NOT IN (?, ?) "
      "AND hash NOT IN (SELECT access_hash FROM access_sign_ins WHERE refresh_hash = ?)",
      user_id, kAccessToken, kRefreshToken, kMemberToken, kept_access, kept_refresh, kept_refresh);
}

User Authenticate(Database& db, const std::string& token) {
  const auto user = FindByToken(db, token, kAccessToken);
  if (!user) throw Refusal(kUnauthorized, "Please sign in again");
  db.Run("UPDATE users SET last_online = ? WHERE id = ?", Now(), user->id);
  return *user;
}

Json Record(Database& db, const std::string& user_id, const User& viewer) {
  Json record = db.Row(
      "SELECT id, username, email, avatar, cardback, permission_level, validation_level, coins, xp, elo, usdt, zkt, "
      "matches, victories, defeats, deck_access, leaderboard_access FROM users WHERE id = ?",
      user_id);
  // Only the owner sees the address; other viewers get a record without that member.
  if (viewer.id != user_id) record.erase("email");
  for (const char* key : {"deck_access", "leaderboard_access"}) record[key] = DateText(record.at(key));

  Json decks = db.Column("SELECT record FROM user_decks WHERE user_id = ? ORDER BY rowid", user_id);
  // Each deck is stored as JSON text. Parsing it makes it a nested object in the reply instead of
  // a quoted string.
  for (Json& deck : decks) deck = Json::parse(deck.get<std::string>());
  record["decks"] = std::move(decks);
  record["cards"] = db.Rows("SELECT tid, variant, quantity FROM user_cards WHERE user_id = ? ORDER BY rowid", user_id);
  // Packs have no variant in their table; the empty one gives them the same members as the cards.
  record["packs"] =
      db.Rows("SELECT tid, '' AS variant, quantity FROM user_packs WHERE user_id = ? ORDER BY rowid", user_id);
  record["rewards"] = db.Column("SELECT tid FROM user_rewards WHERE user_id = ? ORDER BY rowid", user_id);
  record["friends"] =
      db.Column("SELECT username FROM friends JOIN users ON id = friend_id WHERE user_id = ? ORDER BY 1", user_id);
  // Every avatar and card back is free, so none is ever unlocked.
  record["avatars"] = Json::array();
  record["cardbacks"] = Json::array();
  record["server_time"] = DateText(Now());
  return record;
}

}  // namespace DravikEngine::Services::Users
