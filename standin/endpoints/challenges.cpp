// The adventure challenges, and the matches in which the computer stands in, which their one player reports. Those are
// his own, kept apart from the match server's and from other players' own, whatever ids he gives them.
#include "config/settings.h"
#include "core/holdings.h"
#include "core/matches.h"
#include "core/router.h"

namespace DravikEngine::Services {
namespace {

// Offers the configured challenges and lets a player register and finish matches against the
// computer under them. Add finds the challenge by its id, opens a match under a key made of the
// tid and the player, stores the challenge's rewards in challenge_matches and charges the entry
// costs. Complete finds that row by the same key and pays from the stored rewards, so it works
// only after Add by the same player, and a change of the settings in between does not alter the
// prize.
Json List(Call&) { return Json::parse(Settings::Value("StandInChallenges").Dump()); }

Json FindChallenge(Call& call, std::int64_t id) {
  for (const Json& challenge : List(call)) {
    if (challenge.at("id") == id) return challenge;
  }
  throw Refusal(kNotFound, "Challenge not found");
}

// Balances are whole numbers here, and QXL is paid as coins.
Matches::Prize PrizeOf(const Json& rewards, const char* side) {
  // A side missing from the rewards becomes an empty object, and an amount missing from a side
  // counts as 0: {"qxl": 50} pays 50 coins and nothing else.
  const Json prize = rewards.value(side, Json::object());
  return {.coins = prize.value("qxl", 0),
          .xp = prize.value("xp", 0),
          .elo = prize.value("elo", 0),
          .usdt = prize.value("usdt", 0),
          .zkt = prize.value("zkt", 0)};
}

Json Add(Call& call) {
  // The list must hold exactly the caller's own name, so an empty list is refused just as another
  // player's name is.
  if (ArrayOf(call.Body(), "players", 1) != Json::array({call.user.username})) {
    throw Refusal(kForbidden, "Players may report only their own matches");
  }
  const Json challenge = FindChallenge(call, call.Int("matchId"));
  // The defaults decide for missing fields: without isLock a challenge counts as unlocked, but
  // without availableTime it counts as closed.
  if (challenge.value("isLock", false) || challenge.value("availableTime", 0) <= 0) {
    throw Refusal(kForbidden, "That challenge is closed");
  }
  if (!challenge.value("botAllowed", false)) throw Refusal(kForbidden, "That challenge takes two players");

  const std::string tid = call.Text("tid");
  Matches::EndAbandoned(call.db, call.config.LongestMatchSeconds());
  Matches::Open(call.db, Matches::Key::OwnOf(tid, call.user), {call.user}, call.Text("mode"), false);
  call.db.Run("INSERT INTO challenge_matches (tid, owner, rewards) VALUES (?, ?, ?)", tid, call.user.id,
              challenge.at("rewards"));
  // Each entry is charged on its own, so one challenge may cost several currencies.
  for (const Json& entry : challenge.at("entries")) {
    const auto currency = Holdings::ParseCurrency(entry.value("coin", ""));
    if (currency) Holdings::Charge(call.db, call.user.id, *currency, entry.at("amount"));
  }
  return {{"tid", tid}};
}

Json Complete(Call& call) {
  const auto key = Matches::Key::OwnOf(call.Text("tid"), call.user);
  // Different players may use the same tid, so the owner has to be part of the search.
  const Json row = call.db.Row("SELECT rewards FROM challenge_matches WHERE tid = ? AND owner = ?", key.tid, key.owner);
  if (row.is_null()) throw Refusal(kNotFound, "Match not found");
  const Json rewards = Json::parse(row.front().get<std::string>());
  // PrizeOf takes an unknown side for an empty prize, so both keys must keep the spelling that the
  // stored rewards use.
  Matches::Complete(call.db, key, call.Text("winner"), PrizeOf(rewards, "winner"), PrizeOf(rewards, "looser"));
  return {{"tid", key.tid}};
}

const Endpoints challenges([](Router& router) {
  router.Get("/accounts/matches/p2p/list", Access::Player, List);
  router.Post("/accounts/matches/p2p/add/client", Access::Player, Add);
  router.Post("/accounts/matches/p2p/complete/client", Access::Player, Complete);
});

}  // namespace
}  // namespace DravikEngine::Services
