// The match server's reports, and the outcome that a player reads back. They are the match server's book of matches,
// which the matches that players register as their own never touch.
#include <algorithm>

#include "core/clock.h"
#include "core/matches.h"
#include "core/router.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

// Keeps the matches of two players that the match server reports, and describes them. Add opens a
// match, Complete closes it with fixed prizes, and both answer with Describe, which also serves
// the players' own request. They all use OfServer keys, whose rows have an empty owner. Overdue
// matches are ended before a new one opens and before a player reads an outcome.
constexpr std::size_t kSeats = 2;
constexpr Matches::Prize kForWinner{.coins = 50, .xp = 100};
constexpr Matches::Prize kForOthers{.coins = 10, .xp = 40};

Json Describe(Database& db, const std::string& tid) {
  const auto key = Matches::Key::OfServer(tid);
  Json names = Json::array();
  Json outcomes = Json::array();
  const std::vector<User> players = Matches::Players(db, key);
  // The tid alone is not enough, as a player's own match may bear the same one; the empty owner
  // picks the match server's row.
  const Json match = db.Row("SELECT * FROM matches WHERE tid = ? AND owner = ''", tid);
  for (const User& player : players) {
    const Json reward = db.Row(
        "SELECT tid, coins, elo, xp FROM match_players WHERE tid = ? AND owner = '' AND user_id = ?", tid, player.id);
    // With an empty winner both players get rank 1. Otherwise the named winner gets 1 and the
    // other player 2.
    const int rank = match.at("winner") == "" || match.at("winner") == player.username ? 1 : 2;
    names.push_back(player.username);
    outcomes.push_back({{"username", player.username}, {"rank", rank}, {"reward", reward}});
  }
  return {{"tid", tid},
          {"players", names},
          {"start", DateText(match.at("started"))},
          {"end", DateText(match.at("ended"))},
          {"winner", match.at("winner")},
          {"completed", match.at("ended") != 0},
          {"abandoned", Matches::IsAbandoned(db, key)},
          {"udata", outcomes}};
}

Json Add(Call& call) {
  std::vector<User> players;
  for (const Json& name : ArrayOf(call.Body(), "players", kSeats)) {
    // Entries that are not text are dropped, which leaves the list too short for the check below:
    // ["ann", 7] gives one player and is refused.
    if (name.is_string()) players.push_back(Users::Named(call.db, name));
  }
  if (players.size() != kSeats) throw Refusal(kBadRequest, "Invalid players");
  const std::string tid = call.Text("tid");
  Matches::EndAbandoned(call.db, call.config.LongestMatchSeconds());
  Matches::Open(call.db, Matches::Key::OfServer(tid), players, call.Text("mode"), BoolOf(call.Body(), "ranked"));
  return Describe(call.db, tid);
}

Json Complete(Call& call) {
  const std::string tid = call.Text("tid");
  const auto key = Matches::Key::OfServer(tid);
  const std::string winner = call.Text("winner");
  // An empty winner passes, as a match may end without one. Any other name must equal a player's
  // username exactly, or Complete would be given a winner who has no seat.
  if (!winner.empty() && std::ranges::count(Matches::Players(call.db, key), winner, &User::username) == 0) {
    throw Refusal(kBadRequest, "The winner did not play in this match");
  }
  Matches::Complete(call.db, key, winner, kForWinner, kForOthers);
  return Describe(call.db, tid);
}

const Endpoints match_reports([](Router& router) {
  router.Post("/accounts/matches/add", Access::Server, Add);
  router.Post("/accounts/matches/complete", Access::Server, Complete);
  router.Get("/accounts/matches/:tid", Access::Player, [](Call& call) {
    // Done before the description, so that a match past the time limit is not shown as still being
    // played.
    Matches::EndAbandoned(call.db, call.config.LongestMatchSeconds());
    return Describe(call.db, call.Param("tid"));
  });
});

}  // namespace
}  // namespace DravikEngine::Services
