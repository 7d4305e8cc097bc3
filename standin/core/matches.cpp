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
  const double expected = 1 / (1 + std::pow(10, (elo(second) - elo(first)) / kEloSpread));
  const double score = winner.empty() ? 0.5 : winner == first.username;
  return static_cast<int>(std::lround(kEloStep * (score - expected)));
}

void Settle(Database& db, const std::string& tid, const User& player, const std::string& winner, const Prize& prize) {
  const bool won = player.username == winner;
  db.Run(
      "UPDATE users SET matches = matches + 1, victories = victories + ?, defeats = defeats + ?, "
      "elo = max(0, elo + ?) WHERE id = ?",
      won, !won && !winner.empty(), prize.elo, player.id);
  Holdings::Grant(db, player.id, Currency::Coins, prize.coins);
  Holdings::Grant(db, player.id, Currency::Xp, prize.xp);
  Holdings::Grant(db, player.id, Currency::Usdt, prize.usdt);
  Holdings::Grant(db, player.id, Currency::Zkt, prize.zkt);
  db.Run("UPDATE match_players SET coins = ?, xp = ?, elo = ? WHERE tid = ? AND user_id = ?", prize.coins, prize.xp,
         prize.elo, tid, player.id);
}

// The open matches that `tid` supersedes: those in which every player has begun a match since, the last one `tid`.
constexpr const char* kSuperseded = R"(
  SELECT tid FROM matches AS older
  WHERE ended = 0 AND tid IN (SELECT tid FROM match_players WHERE user_id IN
                                (SELECT user_id FROM match_players WHERE tid = ?1))
    AND tid != ?1
    AND NOT EXISTS (
      SELECT 1 FROM match_players AS seat
      WHERE seat.tid = older.tid AND NOT EXISTS (
        SELECT 1 FROM match_players AS later_seat JOIN matches AS later USING (tid)
        WHERE later_seat.user_id = seat.user_id AND later.rowid > older.rowid)))";

void Abandon(Database& db, const Json& tids) {
  for (const Json& tid : tids) {
    db.Run("INSERT OR IGNORE INTO abandoned_matches VALUES (?)", tid);
    db.Run("UPDATE matches SET ended = ? WHERE tid = ? AND ended = 0", Now(), tid);
  }
}

}  // namespace

void EndAbandoned(Database& db, std::int64_t longest_seconds) {
  if (longest_seconds <= 0) return;
  Abandon(db, db.Column("SELECT tid FROM matches WHERE ended = 0 AND started < ?", Now() - longest_seconds));
}

bool IsAbandoned(Database& db, const std::string& tid) {
  return db.Exists("SELECT 1 FROM abandoned_matches WHERE tid = ?", tid);
}

void Open(Database& db, const std::string& tid, const std::vector<User>& players, const std::string& mode,
          bool ranked) {
  if (tid.empty()) throw Refusal(kBadRequest, "Invalid tid");
  if (!db.Run("INSERT OR IGNORE INTO matches (tid, mode, ranked, started) VALUES (?, ?, ?, ?)", tid, mode, ranked,
              Now())) {
    throw Refusal(kConflict, "That match has been reported already");
  }
  for (const User& player : players) {
    if (!db.Run("INSERT OR IGNORE INTO match_players (tid, user_id) VALUES (?, ?)", tid, player.id)) {
      throw Refusal(kBadRequest, "A player cannot take two seats");
    }
  }
  Abandon(db, db.Column(kSuperseded, tid));
}

std::vector<User> Players(Database& db, const std::string& tid) {
  std::vector<User> players;
  for (const Json& id : db.Column("SELECT user_id FROM match_players WHERE tid = ? ORDER BY rowid", tid)) {
    players.push_back(Users::FindById(db, id).value());
  }
  if (players.empty()) throw Refusal(kNotFound, "Match not found");
  return players;
}

void Complete(Database& db, const std::string& tid, const std::string& winner, Prize for_winner, Prize for_others) {
  const std::vector<User> players = Players(db, tid);
  if (!db.Run("UPDATE matches SET ended = ?, winner = ? WHERE tid = ? AND (ended = 0 OR tid IN abandoned_matches)",
              Now(), winner, tid)) {
    // A server whose report went unanswered sends it again, though the first may have counted.
    if (db.Exists("SELECT 1 FROM matches WHERE tid = ? AND winner = ?", tid, winner)) return;
    throw Refusal(kConflict, "That match is over already");
  }
  db.Run("DELETE FROM abandoned_matches WHERE tid = ?", tid);
  const bool rated = players.size() == 2 && db.Exists("SELECT 1 FROM matches WHERE tid = ? AND ranked", tid);
  int shift = rated ? RatingShift(db, players[0], players[1], winner) : 0;
  for (const User& player : players) {
    Prize prize = player.username == winner ? for_winner : for_others;
    prize.elo += shift;
    shift = -shift;
    Settle(db, tid, player, winner, prize);
  }
}

}  // namespace DravikEngine::Services::Matches
