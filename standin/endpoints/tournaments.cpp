// The tournament platform's tournaments. They are always running: each starts afresh every four weeks, and the stand-in
// pays no prizes.
#include <fmt/core.h>

#include "base/text.h"
#include "config/settings.h"
#include "core/clock.h"
#include "core/holdings.h"
#include "core/members.h"
#include "engine/io/digest.h"

namespace DravikEngine::Services {
namespace {

// 28 times 86,400 is 2,419,200 seconds. Season() and the dates in Row() both rest on it, so the
// dates shown match the season under which entries and scores are stored.
constexpr std::int64_t kSeasonSeconds = 28 * kSecondsPerDay;

// Both tables carry the season, so a new one starts empty without any deletion. The primary key
// allows a player one entry for each tournament and season, whereas every submitted score gets a
// row of its own, on whose growing id LastScoreId relies.
constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS tournament_entries (
  season INTEGER NOT NULL, tournament INTEGER NOT NULL, user_id TEXT NOT NULL REFERENCES users,
  PRIMARY KEY (season, tournament, user_id));
CREATE TABLE IF NOT EXISTS tournament_scores (
  id INTEGER PRIMARY KEY, season INTEGER NOT NULL, tournament INTEGER NOT NULL,
  user_id TEXT NOT NULL REFERENCES users, score INTEGER NOT NULL);
)";

// Joining costs both prices together, not a choice of one of them.
struct Tournament {
  int id;
  const char* name;
  const char* description;
  int usdt, zkt;  // The entry price.
  int first_prize_zkt;
};

// The ids are stored with entries and scores, so changing one would hand its rows to another
// tournament.
constexpr Tournament kTournaments[] = {
    {1, "Squire's Trial", "Open to all, and free. Bring your victories and see where you stand.", 0, 0, 30},
    {2, "Ember Cup", "The forge's own contest, for those who win often and win fast.", 5, 10, 120},
    {3, "Masters of the Tide", "A season's record against the best duellists of the drowned court.", 20, 40, 600},
    {4, "The Dragon's Hoard", "Few can pay the toll. Fewer still walk out with the gold.", 500, 5000, 60000},
};

// Whole-number division, so the value holds for four weeks and then steps by one. At 5,000,000
// seconds it is 2, as season 2 began at 4,838,400.
std::int64_t Season() { return Now() / kSeasonSeconds; }

std::string GameSetting(const char* key) { return Settings::Value("MiniGameConfig")[key].ToText(); }

Json Game() { return {{"id", Text::Parse(GameSetting("GameId")).value_or(0)}, {"name", GameSetting("GameName")}}; }

const Tournament& Find(const std::string& id) {
  for (const Tournament& tournament : kTournaments) {
    // Text that is no number parses to an empty optional, which equals no id, so it ends as "not
    // found" like an unknown number.
    if (tournament.id == Text::Parse(id)) return tournament;
  }
  throw Refusal(kNotFound, "Tournament not found");
}

// The season is taken at the time of asking, so an entry lapses by itself when the next season
// begins, and the player must join and pay again.
bool HasJoined(Call& call, const Tournament& tournament) {
  return call.db.Exists("SELECT 1 FROM tournament_entries WHERE season = ? AND tournament = ? AND user_id = ?",
                        Season(), tournament.id, call.user.id);
}

Json Prizes(const Tournament& tournament) {
  Json prizes;
  for (const auto& [rank, percent] : {std::pair{1, 50}, {2, 30}, {3, 20}}) {
    // The USDT prize is a share, and 0 where entry costs no USDT. The ZKT prize is the first prize
    // divided by the rank: 600 gives 600, 300 and 200.
    prizes[fmt::format("rank_{}", rank)] = {
        {{"coin", "usdt"}, {"type", "percent"}, {"amount", tournament.usdt > 0 ? percent : 0}},
        {{"coin", "zkt"}, {"type", "fixed"}, {"amount", tournament.first_prize_zkt / rank}}};
  }
  return prizes;
}

// The entry price and the rewards go out as JSON text inside a string, hence the two calls of
// dump().
Json Row(Call& call, const Tournament& tournament) {
  const Json price{{"zkt", {{"coin", "zkt"}, {"amount", tournament.zkt}}},
                   {"usdt", {{"coin", "usdt"}, {"amount", tournament.usdt}}}};
  // Keeps the ten characters of the date and writes midnight after them. A season is a whole
  // number of days, and it finishes at the very time at which the next one starts.
  const auto day = [](std::int64_t season) { return DateText(season * kSeasonSeconds).substr(0, 10) + " 00:00:00"; };
  return {{"id", tournament.id},
          {"game_id", Game().at("id")},
          {"name", tournament.name},
          {"description", tournament.description},
          {"start_time", day(Season())},
          {"finish_time", day(Season() + 1)},
          {"entry_price", price.dump()},
          {"rewards_app", Prizes(tournament).dump()},
          {"is_joined", HasJoined(call, tournament)},
          {"game", Game()}};
}

// All of them, or only those that the player has or has not joined.
Json Rows(Call& call, std::optional<bool> joined = std::nullopt) {
  Json rows = Json::array();
  for (const Tournament& tournament : kTournaments) {
    // An empty optional takes every tournament; otherwise the row must agree with the wanted
    // answer, so false selects those still open to join.
    if (!joined || joined == HasJoined(call, tournament)) rows.push_back(Row(call, tournament));
  }
  return rows;
}

Json Running(Call& call) { return Members::Paged(call, Rows(call)); }
Json NotJoined(Call& call) { return Members::Paged(call, Rows(call, false)); }
// This list goes out as a bare array, where its neighbours answer through Members::Paged.
Json Joined(Call& call) { return Rows(call, true); }
Json Games(Call& call) { return Members::Paged(call, Json::array({Game()})); }

// A game knows the last-login text and the key only in a run in which it has signed in to the card services.
void CheckApiKey(Call& call) {
  // The digest covers the caller's own token, so a header made for one session does not fit
  // another. The four parts must keep this order and their colons. Either of the two pairs tried
  // below is enough.
  const auto fits = [&](const std::string& last_login, const std::string& key) {
    const std::string text = Settings::Get<std::string>("xapi_key_text");
    return call.Header("x-api-key") == Md5Hex(fmt::format("{}:{}:{}:{}", last_login, call.Token(), text, key));
  };
  const Json member = call.db.Row("SELECT last_login, key FROM members WHERE user_id = ?", call.user.id);
  if (!fits("", "") && !fits(member.at("last_login"), member.at("key"))) throw Refusal(kForbidden, "Invalid x-api-key");
}

// Joining again costs nothing, so that a second click does no harm.
Json Join(Call& call) {
  CheckApiKey(call);
  const Tournament& tournament = Find(call.Param("id"));
  // Guards the charges as well as the insert, which would break the primary key the second time.
  // The key is checked before this, so a refused call costs nothing. The Ember Cup takes 5 USDT
  // and 10 ZKT.
  if (!HasJoined(call, tournament)) {
    Holdings::Charge(call.db, call.user.id, Holdings::Currency::Usdt, tournament.usdt);
    Holdings::Charge(call.db, call.user.id, Holdings::Currency::Zkt, tournament.zkt);
    call.db.Run("INSERT INTO tournament_entries VALUES (?, ?, ?)", Season(), tournament.id, call.user.id);
  }
  return nullptr;
}

// It changes with each of the player's scores, so that a digest is good for one submission.
std::string LastScoreId(Call& call) {
  // Gives "0" before the first score. The season is not asked for, so the id goes on from one
  // season to the next. The game fetches this text, and SetScore works it out again to check the
  // digest.
  return call.db
      .Row("SELECT coalesce(max(id), 0) FROM tournament_scores WHERE tournament = ? AND user_id = ?",
           Find(call.Field("tournament_id")).id, call.user.id)
      .front()
      .dump();
}

// Each player's best score. Of equal ones, that of the player who first submitted any ranks higher.
Json Ranking(Database& db, const Tournament& tournament) {
  // The numbers in ORDER BY are columns of the SELECT, so moving one changes the ranking: 4 is the
  // best score, 1 the player's earliest id. If Ann scores 50 (id 3) and 80 (id 9), and Bob 80 (id
  // 5), Ann leads, as 3 is below 5.
  Json rows = db.Rows(
      "SELECT min(scores.id) AS id, members.id AS user_id, tournament AS tournament_id, max(score) AS score, username "
      "FROM tournament_scores scores JOIN members USING (user_id) JOIN users ON users.id = scores.user_id "
      "WHERE season = ? AND tournament = ? GROUP BY members.id ORDER BY 4 DESC, 1",
      Season(), tournament.id);
  for (int rank = 0; Json & row : rows) {
    // Built before the erase below, as it reads the username from the row. Equal scores still get
    // different ranks, since the rank counts rows.
    const Json user{{"id", row.at("user_id")}, {"name", row.at("username")}, {"username", row.at("username")}};
    row.erase("username");
    row.update({{"rank", ++rank}, {"user", user}});
  }
  return rows;
}

Json Leaderboard(Call& call) { return Ranking(call.db, Find(call.Param("id"))); }

Json SetScore(Call& call) {
  const Tournament& tournament = Find(call.Field("tournament_id"));
  const int member = Members::Profile(call.db, call.user).at("id");
  if (!HasJoined(call, tournament)) throw Refusal(kForbidden, "Join the tournament first");
  // The last id must be read before the insert, which raises it. Had the player's last score the
  // id 7, the digest must end in 7, and the same digest no longer fits once this score is stored.
  if (call.Field("hash") !=
      Md5Hex(fmt::format("{}{}{}{}", tournament.id, member, GameSetting("Sign"), LastScoreId(call)))) {
    throw Refusal(kForbidden, "Invalid hash");
  }
  call.db.Run("INSERT INTO tournament_scores (season, tournament, user_id, score) VALUES (?, ?, ?, ?)", Season(),
              tournament.id, call.user.id, Members::Number(call.Field("score"), "score"));
  // Ranked afresh, with the new score in. The row returned holds the player's best score, which
  // may be an earlier one.
  for (const Json& row : Ranking(call.db, tournament)) {
    if (row.at("user_id") == member) return row;
  }
  return nullptr;
}

// The routes admit anyone to the router, and the check of the caller lies in Members::Only. The
// handlers read call.user, so a new route needs the same wrapper.
const Endpoints tournaments(kTables, [](Router& router) {
  router.Get("/cards/front/games", Access::Anyone, Members::Only(Games));
  router.Get("/cards/front/tournaments/running", Access::Anyone, Members::Only(Running));
  router.Get("/cards/users/tournaments/new", Access::Anyone, Members::Only(NotJoined));
  router.Get("/cards/users/tournaments/own/active", Access::Anyone, Members::Only(Joined));
  router.Post("/cards/users/tournaments/:id/join", Access::Anyone, Members::Only(Join));
  router.Get("/cards/users/tournaments/:id/leaderboards", Access::Anyone, Members::Only(Leaderboard));
  router.Post("/cards/users/tournaments/own/last-id", Access::Anyone, Members::Only(LastScoreId));
  router.Post("/cards/users/tournaments/own/set-score", Access::Anyone, Members::Only(SetScore));
});

}  // namespace
}  // namespace DravikEngine::Services
