/*
 * Takes a match from Open to Complete, with `ended` at 0 while it is open. Open records the match
 * and its seats, then closes older matches that it supersedes. Complete closes the match, works
 * out any rating change and has Settle pay each player. A row in abandoned_matches marks a match
 * that was closed without a result, which is how Complete knows to accept a late one. Each step
 * makes several writes, so callers need a transaction around it.
 */
#include "core/matches.h"

#include <cmath>

#include "core/clock.h"
#include "core/holdings.h"
#include "core/users.h"

namespace DravikEngine::Services::Matches {
namespace {

using Holdings::Currency;

// Elo's system: the most that one match moves a rating, and the lead at which the odds are ten to one.
constexpr double kEloStep = 32;
constexpr double kEloSpread = 400;

// What the first player gains and the second loses.
int RatingShift(Database& db, const User& first, const User& second, const std::string& winner) {
  const auto elo = [&](const User& user) -> double {
    return db.Row("SELECT elo FROM users WHERE id = ?", user.id).front();
  };
  // The first player's expected score, from 0 to 1. At equal ratings it is 0.5, so a win moves 16
  // points. At 1400 against 1000 it is about 0.91: a win brings 3, a loss costs 29 and a draw
  // costs 13.
  const double expected = 1 / (1 + std::pow(10, (elo(second) - elo(first)) / kEloSpread));
  const double score = winner.empty() ? 0.5 : winner == first.username;
  return static_cast<int>(std::lround(kEloStep * (score - expected)));
}

// A draw adds to matches but to neither victories nor defeats. The rating stops at 0, while
// match_players keeps the full change: a player at 5 who loses 16 ends at 0 with -16 on record.
void Settle(Database& db, const Key& match, const User& player, const std::string& winner, const Prize& prize) {
  const bool won = player.username == winner;
  db.Run(
      "UPDATE users SET matches = matches + 1, victories = victories + ?, defeats = defeats + ?, "
      "elo = max(0, elo + ?) WHERE id = ?",
      won, !won && !winner.empty(), prize.elo, player.id);
  // Grant refuses negative amounts, so only the elo part of a prize may be below 0.
  Holdings::Grant(db, player.id, Currency::Coins, prize.coins);
  Holdings::Grant(db, player.id, Currency::Xp, prize.xp);
  Holdings::Grant(db, player.id, Currency::Usdt, prize.usdt);
  Holdings::Grant(db, player.id, Currency::Zkt, prize.zkt);
  db.Run("UPDATE match_players SET coins = ?, xp = ?, elo = ? WHERE tid = ? AND owner = ? AND user_id = ?", prize.coins,
         prize.xp, prize.elo, match.tid, match.owner, player.id);
}

// The open matches that the match (?1, ?2) supersedes: those in which every player has begun a later one, this one
// last. Only a match server's later matches count against one of its own, so that no player can end it.
constexpr const char* kSuperseded = R"(
  SELECT tid, owner FROM matches AS older
  WHERE ended = 0 AND NOT (tid = ?1 AND owner = ?2)
    AND (tid, owner) IN (SELECT tid, owner FROM match_players WHERE user_id IN
                           (SELECT user_id FROM match_players WHERE tid = ?1 AND owner = ?2))
    AND NOT EXISTS (
      SELECT 1 FROM match_players AS seat
      WHERE seat.tid = older.tid AND seat.owner = older.owner AND NOT EXISTS (
        SELECT 1 FROM match_players AS later_seat JOIN matches AS later USING (tid, owner)
        WHERE later_seat.user_id = seat.user_id AND later.rowid > older.rowid
          AND (later.owner = '' OR older.owner != '')))
)";

// Rows of tid and owner.
void Abandon(Database& db, const Json& matches) {
  for (const Json& match : matches) {
    // The mark lets IsAbandoned and Complete tell this match from one that ended with a result.
    db.Run("INSERT OR IGNORE INTO abandoned_matches VALUES (?, ?)", match.at("tid"), match.at("owner"));
    db.Run("UPDATE matches SET ended = ? WHERE tid = ? AND owner = ? AND ended = 0", Now(), match.at("tid"),
           match.at("owner"));
  }
}

}  // namespace

// A limit of 0 or less turns this off. With 3600, a match begun 3601 seconds ago is ended and one
// begun exactly 3600 seconds ago stays open.
void EndAbandoned(Database& db, std::int64_t longest_seconds) {
  if (longest_seconds <= 0) return;
  Abandon(db, db.Rows("SELECT tid, owner FROM matches WHERE ended = 0 AND started < ?", Now() - longest_seconds));
}

bool IsAbandoned(Database& db, const Key& match) {
  return db.Exists("SELECT 1 FROM abandoned_matches WHERE tid = ? AND owner = ?", match.tid, match.owner);
}

void Open(Database& db, const Key& match, const std::vector<User>& players, const std::string& mode, bool ranked) {
  if (match.tid.empty()) throw Refusal(kBadRequest, "Invalid tid");
  // Run gives the rows changed, so 0 means that the insert was ignored because the id is taken in
  // this book.
  if (!db.Run("INSERT OR IGNORE INTO matches (tid, owner, mode, ranked, started) VALUES (?, ?, ?, ?, ?)", match.tid,
              match.owner, mode, ranked, Now())) {
    throw Refusal(kConflict, "That match has been reported already");
  }
  for (const User& player : players) {
    if (!db.Run("INSERT OR IGNORE INTO match_players (tid, owner, user_id) VALUES (?, ?, ?)", match.tid, match.owner,
                player.id)) {
      throw Refusal(kBadRequest, "A player cannot take two seats");
    }
  }
  // Comes after the seats are stored, because the query finds the players through them. If A and B
  // have m1 open and A begins m2, m1 stays; once B begins m3 as well, m1 is abandoned.
  Abandon(db, db.Rows(kSuperseded, match.tid, match.owner));
}

std::vector<User> Players(Database& db, const Key& match) {
  std::vector<User> players;
  // Seats come back in the order they were inserted, and Complete relies on it: the rating shift
  // is worked out for the first player.
  for (const Json& id : db.Column("SELECT user_id FROM match_players WHERE tid = ? AND owner = ? ORDER BY rowid",
                                  match.tid, match.owner)) {
    players.push_back(Users::FindById(db, id).value());
  }
  if (players.empty()) throw Refusal(kNotFound, "Match not found");
  return players;
}

void Complete(Database& db, const Key& match, const std::string& winner, Prize for_winner, Prize for_others) {
  const std::vector<User> players = Players(db, match);
  // The condition lets one result through: the row changes only if the match is open or abandoned.
  // An unknown match never gets this far, as Players has refused it.
  if (!db.Run("UPDATE matches SET ended = ?1, winner = ?2 WHERE tid = ?3 AND owner = ?4 AND "
              "(ended = 0 OR EXISTS (SELECT 1 FROM abandoned_matches WHERE tid = ?3 AND owner = ?4))",
              Now(), winner, match.tid, match.owner)) {
    // A server whose report went unanswered sends it again, though the first may have counted.
    if (db.Exists("SELECT 1 FROM matches WHERE tid = ? AND owner = ? AND winner = ?", match.tid, match.owner, winner)) {
      return;
    }
    throw Refusal(kConflict, "That match is over already");
  }
  // Without this, the mark would let a second, different result pass the condition above.
  db.Run("DELETE FROM abandoned_matches WHERE tid = ? AND owner = ?", match.tid, match.owner);
  const bool rated = players.size() == 2 &&
                     db.Exists("SELECT 1 FROM matches WHERE tid = ? AND owner = ? AND ranked", match.tid, match.owner);
  // Worked out before anyone is settled, so that both ratings are those from before the match.
  int shift = rated ? RatingShift(db, players[0], players[1], winner) : 0;
  for (const User& player : players) {
    Prize prize = player.username == winner ? for_winner : for_others;
    prize.elo += shift;
    // The sign turns after each player: a shift of 16 gives the first +16 and the second -16.
    shift = -shift;
    Settle(db, match, player, winner, prize);
  }
}

}  // namespace DravikEngine::Services::Matches
