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

}  // namespace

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
  if (!db.Run("UPDATE matches SET ended = ?, winner = ? WHERE tid = ? AND ended = 0", Now(), winner, tid)) {
    throw Refusal(kConflict, "That match is over already");
  }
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
