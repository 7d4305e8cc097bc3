// The tournament platform's requests about the player: sign-in, profile and wallet.
#pragma once

#include "platform/platform_records.h"
#include "services/api_services.h"

namespace Assets::Script::Services::API_Service::MiniGame {

namespace Auth {

struct LoginNoCaptcha : IApiCommands {
  LoginNoCaptcha(std::string email, std::string password)
      : IApiCommands("LoginNoCaptcha", {.URL = "users/auth/login-no-captcha",
                                        .method = kPost,
                                        .fields = {{"email", email}, {"password", password}}}) {}

  using User = Records::User;
  using LoginNoCaptchaData = Records::Session<User>;
};

struct RegisterNoCaptcha : IApiCommands {
  RegisterNoCaptcha(std::string name, std::string email, std::string password, std::string password_confirmation)
      : IApiCommands("RegisterNoCaptcha", {.URL = "users/auth/register-no-captcha",
                                           .method = kPost,
                                           .fields = {{"name", name},
                                                      {"email", email},
                                                      {"password", password},
                                                      {"password_confirmation", password_confirmation}}}) {}

  struct User {
    std::string name, email;
    DateTime updated_at, created_at;
    int id = 0;
    DRAVIK_FIELDS(name, email, updated_at, created_at, id)
  };
  using RegisterNoCaptchaData = Records::Session<User>;
};

}  // namespace Auth

namespace Profile {

struct GetMe : IApiCommands {
  GetMe() : IApiCommands("GetMe", {.URL = "users/profile/me", .NeedAutorization = true}) {}

  using Result = Records::User;
  using GetMeData = Records::Reply<Result>;
};

}  // namespace Profile

namespace Wallet {

struct GetWallet : IApiCommands {
  GetWallet() : IApiCommands("GetWallet", {.URL = "users/wallet", .NeedAutorization = true}) {}

  struct Result {
    int id = 0;
    std::optional<int> coin_id;
    int user_id = 0;
    std::string name, coin, balance;
    DateTime created_at, updated_at;
    DRAVIK_FIELDS(id, coin_id, user_id, name, coin, balance, created_at, updated_at)
  };
  using GetWalletData = Records::Reply<std::vector<Result>>;

  struct WalletDetails {
    int UsdtValue = 0, ZktValue = 0;
    DRAVIK_FIELDS(UsdtValue, ZktValue)
  };

  // The balances in a reply's text. One that cannot be read counts as 0, and is logged.
  static WalletDetails GetWalletDetails(std::string_view response);
};

}  // namespace Wallet

}  // namespace Assets::Script::Services::API_Service::MiniGame
