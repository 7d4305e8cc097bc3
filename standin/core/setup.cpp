#include "core/setup.h"

#include "base/text.h"
#include "core/catalogue.h"
#include "core/router.h"
#include "core/schema.h"
#include "core/secrets.h"
#include "core/users.h"
#include "engine/io/data_folder.h"

namespace DravikEngine::Services {
namespace {

constexpr std::size_t kPasswordBytes = 16;

// An earlier stand-in kept every match under its tid alone. Its tables are set aside here, before the schema makes
// them afresh, and copied in by kMoveIntoBooks: a challenge match is its one player's own, any other the match
// server's. The oldest had no abandoned matches yet, and made the challenge table only when its endpoints started.
constexpr const char* kSetAsideUnbooked = R"(
  CREATE TABLE IF NOT EXISTS abandoned_matches (tid TEXT PRIMARY KEY REFERENCES matches);
  CREATE TABLE IF NOT EXISTS challenge_matches (tid TEXT PRIMARY KEY REFERENCES matches, rewards TEXT NOT NULL);
  DROP INDEX IF EXISTS matches_of_user;
  DROP INDEX IF EXISTS open_matches;
  ALTER TABLE matches RENAME TO unbooked_matches;
  ALTER TABLE match_players RENAME TO unbooked_match_players;
  ALTER TABLE abandoned_matches RENAME TO unbooked_abandoned_matches;
  ALTER TABLE challenge_matches RENAME TO unbooked_challenge_matches;
)";

// Rows keep their rowids, which give the order of a match's seats and of the matches.
constexpr const char* kMoveIntoBooks = R"(
  CREATE TEMP TABLE match_owners AS
    SELECT tid, coalesce((SELECT user_id FROM unbooked_match_players JOIN unbooked_challenge_matches USING (tid)
                          WHERE tid = old.tid), '') AS owner
    FROM unbooked_matches AS old;
  INSERT INTO matches (rowid, tid, owner, mode, ranked, started, ended, winner)
    SELECT old.rowid, tid, owner, mode, ranked, started, ended, winner
    FROM unbooked_matches AS old JOIN match_owners USING (tid);
  INSERT INTO match_players (rowid, tid, owner, user_id, coins, xp, elo)
    SELECT old.rowid, tid, owner, user_id, coins, xp, elo
    FROM unbooked_match_players AS old JOIN match_owners USING (tid);
  INSERT INTO abandoned_matches (tid, owner) SELECT tid, owner FROM unbooked_abandoned_matches JOIN match_owners USING (tid);
  INSERT INTO challenge_matches (tid, owner, rewards)
    SELECT tid, owner, rewards FROM unbooked_challenge_matches JOIN match_owners USING (tid);
  DROP TABLE match_owners;
  DROP TABLE unbooked_challenge_matches;
  DROP TABLE unbooked_abandoned_matches;
  DROP TABLE unbooked_match_players;
  DROP TABLE unbooked_matches;
)";

// An earlier stand-in let an access hash be NULL, and SQLite cannot forbid that in place: the table is set aside
// before the schema makes it afresh, and its rows are copied in. A row without both hashes names no sign-in; it would
// only have made a sign-out elsewhere spare everyone.
constexpr const char* kSetAsideNullableSignIns = R"(
  DROP INDEX IF EXISTS access_of_sign_in;
  ALTER TABLE access_sign_ins RENAME TO nullable_access_sign_ins;
)";
constexpr const char* kMoveSignIns = R"(
  INSERT INTO access_sign_ins (access_hash, refresh_hash)
    SELECT access_hash, refresh_hash FROM nullable_access_sign_ins
    WHERE access_hash IS NOT NULL AND refresh_hash IS NOT NULL;
  DROP TABLE nullable_access_sign_ins;
)";

bool HasNullableSignIns(Database& db) {
  return db.Exists("SELECT 1 FROM pragma_table_info('access_sign_ins') WHERE name = 'access_hash' AND \"notnull\" = 0");
}

bool HasUnbookedMatches(Database& db) {
  return db.Exists("SELECT 1 FROM pragma_table_info('matches')") &&
         !db.Exists("SELECT 1 FROM pragma_table_info('matches') WHERE name = 'owner'");
}

void ProvideAccount(Database& db, const Config& config, const std::string& name, Access access) {
  const std::filesystem::path file = config.data_dir / (name + ".password");
  std::optional<User> user = Users::FindByName(db, name);
  if (user && std::filesystem::exists(file)) return;

  const std::string password = Secrets::Random(kPasswordBytes);
  if (user) {
    // As for any new password, whoever knew the old one is signed out.
    Users::SetPassword(db, config, user->id, password);
    Users::SignOutEverywhere(db, user->id);
  } else {
    user = Users::Create(db, config, name, name + "@dravik.invalid", password);
  }
  db.Run("UPDATE users SET permission_level = ?, validation_level = 1 WHERE id = ?", static_cast<int>(access),
         user->id);
  Files::WriteAtomically(file, password);
}

}  // namespace

void PrepareDatabase(Database& db, const Config& config) {
  Transaction transaction(db);
  const bool is_new = !db.Exists("SELECT 1 FROM sqlite_schema");
  const bool has_unbooked = HasUnbookedMatches(db);
  const bool has_nullable_sign_ins = HasNullableSignIns(db);
  if (has_unbooked) db.Script(kSetAsideUnbooked);
  if (has_nullable_sign_ins) db.Script(kSetAsideNullableSignIns);
  db.Script(kSchema);
  if (has_unbooked) db.Script(kMoveIntoBooks);
  if (has_nullable_sign_ins) db.Script(kMoveSignIns);
  if (is_new) Catalogue::FillFromAssets(db);
  ProvideAccount(db, config, "admin", Access::Admin);
  ProvideAccount(db, config, "server", Access::Server);
  transaction.Commit();
}

Json Readdressed(const Json& settings, const std::string& from, const std::string& to) {
  Json changed = Json::object();
  for (const auto& [key, value] : settings.items()) {
    if (value.is_object()) {
      if (Json inner = Readdressed(value, from, to); !inner.empty()) changed[key] = std::move(inner);
    } else if (value.is_string()) {
      if (std::string text = Text::Replace(value.get<std::string>(), from, to); value != text) changed[key] = text;
    }
  }
  return changed;
}

}  // namespace DravikEngine::Services
