// The requests of the backgammon server, with their replies.
#pragma once

#include <fmt/core.h>

#include "base/text.h"
#include "services/api_services.h"
#include "services/replies.h"

namespace Assets::Script::Services::API_Service::backgammon {

struct UserRow {
  int id = 0;
  std::string name, email, address;
  JsonValue email_verified_at;
  int level = 0, score = 0;
  std::string role, register_type;
  JsonValue third_user_id;
  std::string last_login;
  DateTime created_at, updated_at;
  JsonValue profile_path;
  DRAVIK_FIELDS(id, name, email, address, email_verified_at, level, score, role, register_type, third_user_id,
                last_login, created_at, updated_at, profile_path)
};

template <class Winner>
struct GameRow {
  int id = 0;
  UserRow first_user, second_user;
  Winner winner;
  int coin = 0;
  std::string type, match_id;
  DRAVIK_FIELDS(id, first_user, second_user, winner, coin, type, match_id)
};

namespace Users::Auth {

struct Login : IApiCommands {
  Login(std::string email, std::string password)
      : IApiCommands("Login",
                     {.URL = "auth/login", .method = kPost, .fields = {{"email", email}, {"password", password}}}) {}

  struct Result {
    int id = 0;
    std::string name, email;
    int score = 0, level = 0;
    std::string token;
    DRAVIK_FIELDS(id, name, email, score, level, token)
  };

  using LoginData = Envelope<Result>;
};

}  // namespace Users::Auth

namespace Users::Account {

struct GetOwnProfile : IApiCommands {
  GetOwnProfile() : IApiCommands("GetOwnProfile", {.URL = "own", .NeedAutorization = true}) {}

  struct ProfileUrl {
    DRAVIK_FIELDS()
  };

  struct Result {
    int id = 0;
    std::string name, email;
    int score = 0, level = 0;
    std::string last_login, role;
    JsonValue email_verified_at, profile_path;
    ProfileUrl profile_url;
    DRAVIK_FIELDS(id, name, email, score, level, last_login, role, email_verified_at, profile_path, profile_url)
  };

  using GetOwnData = Envelope<Result>;
};

struct UpdateProfile : IApiCommands {
  explicit UpdateProfile(TextPairs parameter)
      : IApiCommands("UpdateProfile", {.URL = "own", .method = kPost, .fields = parameter, .NeedAutorization = true}) {}

  using UpdateProfileData = Envelope<bool>;
};

}  // namespace Users::Account

namespace Games {

struct GetOwnGames : IApiCommands {
  GetOwnGames(int page, int limit)
      : IApiCommands("GetOwnGames",
                     {.URL = fmt::format("own/games?page={0}&limit={1}", page, limit), .NeedAutorization = true}) {}

  using FirstUser = UserRow;
  using SecondUser = UserRow;
  using Winner = UserRow;
  using Result = GameRow<Winner>;
  using OwnGamesData = Envelope<std::vector<Result>>;
};

// This and the next are vouched for by their key alone, never by the user's token.
struct ThirdParthyStartGame : IApiCommands {
  ThirdParthyStartGame(std::string first_user_id, std::string second_user_id, std::string coin, std::string match_id,
                       std::string apiKey)
      : IApiCommands("ThirdParthyStartGame", {.URL = "games?apiKey=" + Text::EscapeUrl(apiKey),
                                              .method = kPost,
                                              .fields = {{"first_user_id", first_user_id},
                                                         {"second_user_id", second_user_id},
                                                         {"coin", coin},
                                                         {"match_id", match_id}}}) {}

  using FirstUser = UserRow;
  using SecondUser = UserRow;
  using Result = GameRow<JsonValue>;
  using StartGameData = Envelope<Result>;
};

struct ThirdParthyFinishGame : IApiCommands {
  ThirdParthyFinishGame(std::string winner_id, std::string coin, std::string match_id, std::string apiKey)
      : IApiCommands("ThirdParthyFinishGame",
                     {.URL = "games/finish?apiKey=" + Text::EscapeUrl(apiKey),
                      .method = kPost,
                      .fields = {{"winner_id", winner_id}, {"coin", coin}, {"match_id", match_id}}}) {}
};

}  // namespace Games

}  // namespace Assets::Script::Services::API_Service::backgammon

namespace DravikEngine {
using API_Service::backgammon::Games::GetOwnGames;
}  // namespace DravikEngine
