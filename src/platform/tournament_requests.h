// The tournament platform's requests about games, tournaments and scores.
#pragma once

#include <fmt/core.h>

#include "platform/platform_records.h"
#include "services/api_services.h"

namespace Assets::Scripts::Services::API_Service::MiniGame::Scripts::Tournaments {

using namespace Script::Services::API_Service;
namespace Records = Script::Services::API_Service::MiniGame::Records;

// Asks for the running tournaments; the reply's envelope holds a page of Datum rows. It is defined
// in the Scripts namespace, and a using-declaration further down brings it into
// MiniGame::Tournaments, where the facade looks for it.
struct RunningTournamnets : IApiCommands, Records::PricesAndPrizes {
  RunningTournamnets()
      : IApiCommands("RunningTournamnets", {.URL = "front/tournaments/running", .NeedAutorization = true}) {}

  struct TotalPrice {
    int USDT = 0, ZKT = 0;
    DRAVIK_FIELDS(USDT, ZKT)
  };

  struct Category {
    int id = 0;
    std::string name;
    DRAVIK_FIELDS(id, name)
  };

  // Adds conf and category to the shared game record. Its own field list leaves out is_active,
  // version, sign and both dates, so those inherited members keep their defaults here.
  struct Game : Records::Game {
    JsonValue conf;
    Category category;
    DRAVIK_FIELDS(id, name, description, image, rank, is_special, game_category_id, conf, category)
  };

  // The base records of a tournament have no field list, so their members must be named in this
  // one as well. A member that is added to a base but not to the lists below it stays at its
  // default.
  struct Datum : Records::ListedTournament {
    std::string image, config;
    // These two stay raw JSON in this list. Other lists read members of the same names as text or
    // numbers, so code written for one Datum may not suit another.
    JsonValue top_scores, max_score;
    int renew = 0;
    TotalPrice total_price;
    Game game;
    JsonList medias;
    DRAVIK_FIELDS(id, game_id, name, image, description, rewards, config, start_time, finish_time, participants,
                  entry_price, top_scores, renew, created_at, updated_at, is_joined, max_score, rewards_app,
                  total_price, game, medias, entry_priceData)
  };

  using Link = PageLink;
  using Result = Page<Datum>;
  using RunningTournamnetsData = Records::Reply<Result>;
};

}  // namespace Assets::Scripts::Services::API_Service::MiniGame::Scripts::Tournaments

namespace Assets::Script::Services::API_Service::MiniGame {

namespace Tournaments {

using Scripts::Services::API_Service::MiniGame::Scripts::Tournaments::RunningTournamnets;

// Like the running list, the reply is a page of rows, but several members have other types:
// top_scores is a text here, and config is raw JSON.
struct NewRunningTournaments : IApiCommands, Records::PricesAndPrizes {
  NewRunningTournaments()
      : IApiCommands("NewRunningTournaments", {.URL = "users/tournaments/new", .NeedAutorization = true}) {}

  using Game = Records::Game;

  struct Datum : Records::ListedTournament {
    std::string image, top_scores;
    JsonValue config;
    int get_rewards = 0;
    // Keeps a missing max_score apart from a score of 0, which a plain int could not do.
    std::optional<int> max_score;
    Game game;
    JsonList medias;
    DRAVIK_FIELDS(id, game_id, name, image, description, rewards, rewards_app, config, start_time, finish_time,
                  get_rewards, participants, entry_price, top_scores, created_at, updated_at, is_joined, max_score,
                  game, medias, entry_priceData)
  };

  using Link = PageLink;
  using Result = Page<Datum>;
  using NewRunningTournamentsData = Records::Reply<Result>;
};

// The platform answers 402 when the wallet cannot pay the entry price.
struct Join : IApiCommands {
  // The id travels in the path and no fields are posted: 12 gives users/tournaments/12/join. In
  // this header it is the one request that also sets NeedXapiKey. Its result stays raw JSON.
  explicit Join(int tournamentId)
      : IApiCommands("Join", {.URL = fmt::format("users/tournaments/{0}/join", tournamentId),
                              .method = kPost,
                              .NeedAutorization = true,
                              .NeedXapiKey = true}) {}

  using JoinData = Records::Reply<JsonValue>;
};

// The result is a plain vector of score rows, not a page, so callers go through result itself and
// not result.data.
struct GetLeaderBoards : IApiCommands {
  explicit GetLeaderBoards(int leaderBoardId)
      : IApiCommands("GetLeaderBoards", {.URL = fmt::format("users/tournaments/{0}/leaderboards", leaderBoardId),
                                         .NeedAutorization = true}) {}

  // A narrower record than Records::User: four members are read and the rest of the account is
  // left aside.
  struct User {
    int id = 0;
    std::string name, email, username;
    DRAVIK_FIELDS(id, name, email, username)
  };

  struct Result : Records::ScoreRow {
    User user;
    DRAVIK_FIELDS(id, user_id, tournament_id, rank, score, created_at, updated_at, user)
  };

  using LeaderBoardData = Records::Reply<std::vector<Result>>;
};

}  // namespace Tournaments

namespace JoinedTournaments {

// Unlike the running and new lists, this one has no page around its rows: result is the vector
// itself. The types differ as well, with max_score a plain int and image raw JSON.
struct ActiveTournaments : IApiCommands, Records::PricesAndPrizes {
  ActiveTournaments()
      : IApiCommands("ActiveTournaments", {.URL = "users/tournaments/own/active", .NeedAutorization = true}) {}

  struct Result : Records::ListedTournament {
    JsonValue image, config;
    std::string top_scores;
    int get_rewards = 0, max_score = 0;
    DRAVIK_FIELDS(id, game_id, name, image, description, rewards, rewards_app, config, start_time, finish_time,
                  get_rewards, participants, entry_price, top_scores, created_at, updated_at, is_joined, max_score,
                  entry_priceData)
  };

  using ActivetournamentsData = Records::Reply<std::vector<Result>>;
};

// The id is posted as a form field, not placed in the path, and is taken as text. The result is a
// bare text too, so an id that looks like a number must not be expected as an int.
struct GetLastScoreId : IApiCommands {
  explicit GetLastScoreId(std::string tournament_id)
      : IApiCommands("GetLastScoreId", {.URL = "users/tournaments/own/last-id",
                                        .method = kPost,
                                        .fields = {{"tournament_id", tournament_id}},
                                        .NeedAutorization = true}) {}

  using GetLastScoreIdData = Records::Reply<std::string>;
};

// The hash is computed while the object is being constructed, so the settings' slot must be filled
// and CanSign must have returned true before one is built. UserId and LastId are not posted as
// fields of their own; they enter the request through the hash.
struct SetScore : IApiCommands {
  SetScore(int tournamentId, int score, std::string_view UserId, std::string_view LastId)
      : IApiCommands("SetScore", {.URL = "users/tournaments/own/set-score",
                                  .method = kPost,
                                  .fields = {{"tournament_id", std::to_string(tournamentId)},
                                             {"score", std::to_string(score)},
                                             {"hash", GenerateHash(tournamentId, UserId, LastId)}},
                                  .NeedAutorization = true}) {}

  // Whether the pipeline's slot holds a signing value. Logs why not.
  static bool CanSign();
  // Static because the constructor calls it while preparing the base's arguments, when there is no
  // finished object to call a member on.
  static std::string GenerateHash(int tournamentId, std::string_view UserId, std::string_view LastId);

  using Game = Records::Game;

  // Built on TournamentRow and not on ListedTournament, so it has neither rewards_app nor a
  // decoded price: entry_price remains the JSON text.
  struct Tournament : Records::TournamentRow {
    JsonValue image, config, top_scores;
    int get_rewards = 0, max_score = 0;
    Game game;
    DRAVIK_FIELDS(id, game_id, name, image, description, rewards, config, start_time, finish_time, get_rewards,
                  participants, entry_price, top_scores, created_at, updated_at, is_joined, max_score, game)
  };

  // The score row as the platform returns it, with its tournament nested inside. ScoreRow has no
  // field list, which is why its members are repeated here.
  struct Result : Records::ScoreRow {
    Tournament tournament;
    DRAVIK_FIELDS(id, user_id, tournament_id, rank, score, created_at, updated_at, tournament)
  };

  using SetScoreData = Records::Reply<Result>;
};

}  // namespace JoinedTournaments

namespace Front {

struct GetAllGamesWithSearch : IApiCommands {
  GetAllGamesWithSearch() : IApiCommands("GetAllGamesWithSearch", {.URL = "front/games", .NeedAutorization = true}) {}

  struct Category {
    int id = 0;
    std::string name, description;
    DateTime created_at, updated_at;
    DRAVIK_FIELDS(id, name, description, created_at, updated_at)
  };

  // Typed here, while the tournament lists keep their medias as an undecoded JsonList.
  struct Media {
    int id = 0, game_id = 0;
    std::string type, file;
    DRAVIK_FIELDS(id, game_id, type, file)
  };

  // Records::Game has a field list, but that one does not know category and medias. This list
  // therefore names the shared members again along with the two new ones, and a member added to
  // Records::Game must be added here too.
  struct Datum : Records::Game {
    Category category;
    std::vector<Media> medias;
    DRAVIK_FIELDS(id, game_category_id, name, description, image, rank, is_active, is_special, version, sign,
                  created_at, updated_at, category, medias)
  };

  using Link = PageLink;
  using Result = Page<Datum>;
  using GetAllGamesWithSearchData = Records::Reply<Result>;
};

}  // namespace Front

}  // namespace Assets::Script::Services::API_Service::MiniGame
