// The tables that more than one file of endpoints uses.
#pragma once

namespace DravikEngine::Services {

// Holds the shared tables as one SQL script, which PrepareDatabase runs whole at each start. IF
// NOT EXISTS leaves a present table as it is, so a column added here does not reach an older
// database by itself; PrepareDatabase sets such tables aside first and copies their rows back
// afterwards. NOCASE on username and email makes both uniqueness and lookups ignore the case of
// ASCII letters. A match is known by tid and owner together, so every table about matches carries
// both. In friends, a wish from A to B shows up only once B to A exists, and then each sees the
// other.
inline constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  avatar TEXT NOT NULL DEFAULT '',
  cardback TEXT NOT NULL DEFAULT '',
  permission_level INTEGER NOT NULL DEFAULT 1,
  validation_level INTEGER NOT NULL DEFAULT 0,
  coins INTEGER NOT NULL DEFAULT 0,
  usdt INTEGER NOT NULL DEFAULT 0,
  zkt INTEGER NOT NULL DEFAULT 0,
  xp INTEGER NOT NULL DEFAULT 0,
  elo INTEGER NOT NULL DEFAULT 1000,
  matches INTEGER NOT NULL DEFAULT 0,
  victories INTEGER NOT NULL DEFAULT 0,
  defeats INTEGER NOT NULL DEFAULT 0,
  deck_access INTEGER NOT NULL DEFAULT 0,
  leaderboard_access INTEGER NOT NULL DEFAULT 0,
  last_online INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY, kind TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_of_user ON tokens (user_id);

-- The sign-in of each access token: the refresh token that it was issued with. Older files have no row for the access
-- tokens that they held already.
CREATE TABLE IF NOT EXISTS access_sign_ins (
  access_hash TEXT NOT NULL PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
  refresh_hash TEXT NOT NULL REFERENCES tokens ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS access_of_sign_in ON access_sign_ins (refresh_hash);

CREATE TABLE IF NOT EXISTS user_cards (
  user_id TEXT NOT NULL REFERENCES users, tid TEXT NOT NULL, variant TEXT NOT NULL, quantity INTEGER NOT NULL,
  PRIMARY KEY (user_id, tid, variant));

CREATE TABLE IF NOT EXISTS user_packs (
  user_id TEXT NOT NULL REFERENCES users, tid TEXT NOT NULL, quantity INTEGER NOT NULL, PRIMARY KEY (user_id, tid));

-- A record is the deck's JSON.
CREATE TABLE IF NOT EXISTS user_decks (
  user_id TEXT NOT NULL REFERENCES users, tid TEXT NOT NULL, record TEXT NOT NULL, PRIMARY KEY (user_id, tid));

CREATE TABLE IF NOT EXISTS user_rewards (
  user_id TEXT NOT NULL REFERENCES users, tid TEXT NOT NULL, reward_group TEXT NOT NULL, PRIMARY KEY (user_id, tid));

-- A row is one player's wish. Two that point at each other are a friendship; one alone is a request.
CREATE TABLE IF NOT EXISTS friend_wishes (
  user_id TEXT NOT NULL REFERENCES users, friend_id TEXT NOT NULL REFERENCES users, PRIMARY KEY (user_id, friend_id));

CREATE VIEW IF NOT EXISTS friends AS
  SELECT mine.user_id, mine.friend_id FROM friend_wishes mine
  JOIN friend_wishes theirs ON theirs.user_id = mine.friend_id AND theirs.friend_id = mine.user_id;

CREATE TABLE IF NOT EXISTS catalogue (kind TEXT NOT NULL, tid TEXT NOT NULL, record TEXT NOT NULL, PRIMARY KEY (kind, tid));

-- Two books of matches: the match server's, whose owner is '', and each player's own solo and challenge matches, whose
-- owner is the player who registered them. One tid may stand in both, or in several players' own, without effect on
-- each other. A match is over once "ended" is not 0.
CREATE TABLE IF NOT EXISTS matches (
  tid TEXT NOT NULL, owner TEXT NOT NULL, mode TEXT NOT NULL, ranked INTEGER NOT NULL, started INTEGER NOT NULL,
  ended INTEGER NOT NULL DEFAULT 0, winner TEXT NOT NULL DEFAULT '', PRIMARY KEY (tid, owner));

-- With what each player gained by the match.
CREATE TABLE IF NOT EXISTS match_players (
  tid TEXT NOT NULL, owner TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users,
  coins INTEGER NOT NULL DEFAULT 0, xp INTEGER NOT NULL DEFAULT 0, elo INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tid, owner, user_id), FOREIGN KEY (tid, owner) REFERENCES matches);
CREATE INDEX IF NOT EXISTS matches_of_user ON match_players (user_id);
CREATE INDEX IF NOT EXISTS open_matches ON matches (started) WHERE ended = 0;

-- Ended because no result is to be expected, though one that comes all the same still counts.
CREATE TABLE IF NOT EXISTS abandoned_matches (
  tid TEXT NOT NULL, owner TEXT NOT NULL, PRIMARY KEY (tid, owner), FOREIGN KEY (tid, owner) REFERENCES matches);

-- A player's own match against the computer, with the prizes of its challenge as they stood when the fee was paid.
CREATE TABLE IF NOT EXISTS challenge_matches (
  tid TEXT NOT NULL, owner TEXT NOT NULL, rewards TEXT NOT NULL,
  PRIMARY KEY (tid, owner), FOREIGN KEY (tid, owner) REFERENCES matches);
)";

}  // namespace DravikEngine::Services
