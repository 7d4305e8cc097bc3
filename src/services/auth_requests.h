// Sign-in and registration, which the card services and the sibling game's service speak alike.
#pragma once

#include <optional>

#include "services/api_services.h"
#include "services/replies.h"

namespace Assets::Script::Services::API_Service::KRV::Auth {

// One of the signed-in user's lands, as a Login reply lists them. Members of type JsonValue hold
// whatever JSON stands there. DRAVIK_FIELDS names the members one by one, so a new one must be
// added there too.
struct Land {
  int id = 0, user_id = 0, category_id = 0, landscape_id = 0, size_id = 0;
  JsonValue map_info_id;
  std::string name;
  JsonValue flag;
  std::string status, base_price;
  JsonValue art_portrait, art_action, description;
  std::optional<DateTime> created_at;
  DateTime updated_at;
  std::string price_description;
  JsonValue deleted_at;
  DRAVIK_FIELDS(id, user_id, category_id, landscape_id, size_id, map_info_id, name, flag, status, base_price,
                art_portrait, art_action, description, created_at, updated_at, price_description, deleted_at)
};

// A row of the user's coins. Both replies use this same type, unlike the lands, whose row type
// differs.
struct Coin {
  int id = 0, user_id = 0, coin_id = 0, amount = 0;
  DateTime created_at, updated_at;
  DRAVIK_FIELDS(id, user_id, coin_id, amount, created_at, updated_at)
};

// The result of both replies, which differ in two places: Login has a text as key and typed Land
// rows, Register leaves both as raw JSON. The key must be text for Login, because its StoreSession
// copies it into ApiServices::Key.
template <class Key, class LandRow>
struct SignedInUser {
  int id = 0;
  std::string name, email;
  // Optional, so that Login's StoreSession can tell a missing value from an empty text.
  std::optional<std::string> lastLogin;
  Key key;
  JsonValue email_verified_at, wallet_address;
  std::string token;
  std::vector<Coin> coins;
  std::vector<LandRow> lands;
  DRAVIK_FIELDS(id, name, email, lastLogin, key, email_verified_at, wallet_address, token, coins, lands)
};

// Asks for neither the bearer token nor the "x-api-key", so Prepare adds no header and it can go
// out before any token exists. The URL is relative, so the slot's BaseUrl is put before it.
struct Login : IApiCommands {
  Login(std::string email, std::string password, std::string wallet_address)
      : IApiCommands("Login",
                     {.URL = "users/auth/login",
                      .method = kPost,
                      .fields = {{"email", email}, {"password", password}, {"wallet_address", wallet_address}}}) {}

  using Coin = Auth::Coin;
  using Land = Auth::Land;
  using Result = SignedInUser<std::string, Land>;
  using LoginData = Envelope<Result, JsonValue>;

  // The facades' hook: keeps the token, and the two texts of the "x-api-key" digest. Throws DataError at the first
  // that the reply lacks.
  static void StoreSession(const HttpRequest& request, const LoginData& reply);
};

// Sent without token or digest, as Login is. The confirmation is passed on as given and not
// compared here. The hook leaves Last_login and Key untouched.
struct Register : IApiCommands {
  Register(std::string name, std::string email, std::string password, std::string password_confirmation,
           std::string wallet_address)
      : IApiCommands("Register", {.URL = "users/auth/register",
                                  .method = kPost,
                                  .fields = {{"name", name},
                                             {"email", email},
                                             {"password", password},
                                             {"password_confirmation", password_confirmation},
                                             {"wallet_address", wallet_address}}}) {}

  using Coin = Auth::Coin;
  using Result = SignedInUser<JsonValue, JsonValue>;
  using RegisterData = Envelope<Result>;

  // The facades' hook: keeps the token. Throws DataError when the reply has none.
  static void StoreSession(const HttpRequest& request, const RegisterData& reply);
};

}  // namespace Assets::Script::Services::API_Service::KRV::Auth
