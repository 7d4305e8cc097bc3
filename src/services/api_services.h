// The request pipeline of every web service but the account back end, and what those services share: one slot for the
// active service's settings, and one bearer token.
#pragma once

#include <string>
#include <string_view>

#include "services/http_services.h"

namespace Assets::Script::Services::API_Service::Common {

class ApiServices {
 public:
  static inline ConfigPtr Config;

  // From the latest sign-in to the card services or the sibling game, for the "x-api-key" digest. Never stored.
  static inline std::string Last_login;
  static inline std::string Key;

  static void SetConfig(ConfigPtr config) { Config = std::move(config); }
  static ConfigPtr GetConfig() { return Config; }

  // What the facades do first. The first to come keeps the slot, and brings in the token of an earlier run.
  static void FillEmptySlot(ConfigPtr config);

  // The slot's settings, if they are the tournament platform's kind.
  static const MiniGameConfig* PlatformConfig() { return dynamic_cast<const MiniGameConfig*>(Config.get()); }

  // The token belongs to the game account that was signed in when it came, and serves no other: it is "" for
  // them, and dropped when another signs in.
  static std::string GetToken();
  static void SetToken(std::string token);
  static void ClearToken();

  // Raised when a service refuses the token that it was sent (401), while that is still the token: its sign-in has
  // ended, and only the screen's own sign-in brings a new one.
  static inline Event<> onTokenRefused;
  // For the pipeline: a reply of 401 to a request that carried this "Authorization".
  static void Refused(std::string_view authorization);

  // SetToken for the token of a sign-in reply. Throws DataError, and keeps the old one, when it is empty.
  static void AcceptToken(std::string token);

  // Back to how a run starts. The stored token stays.
  static void Reset();

  static std::string GenerateXapiKey();

  // Over the text as ASCII, with "?" for every other character.
  static std::string GetMD5(std::string_view input);

  // These return at once. A request that cannot be sent is logged, and raises no callback.
  template <class T>
  static void SendApi(ApiConfig config, HttpRequestAction<T> actions, std::string description) {
    if (Prepare(config))
      HttpServices::HttpSend(Config->BaseUrl + config.URL, config, std::move(actions), Config, description);
  }

  template <class T>
  static void SendDirectApi(ApiConfig config, HttpRequestAction<T> actions, std::string description) {
    if (Prepare(config)) HttpServices::HttpSend(config.URL, config, std::move(actions), Config, description);
  }

 private:
  // Adds the headers that the request asks for. False when it cannot be sent.
  static bool Prepare(ApiConfig& config);
  // The token in memory, if it is the signed-in account's. Only GetToken reads the store.
  static std::string HeldToken();

  static inline std::string _token;
  static inline std::string _token_account;
};

// The base of the request classes, each of which only says what it sends.
class IApiCommands {
 public:
  template <class T>
  void Send(HttpRequestAction<T> actions) const {
    (address_ == Address::Full ? ApiServices::SendDirectApi<T> : ApiServices::SendApi<T>)(config_, std::move(actions),
                                                                                          description_);
  }

  const ApiConfig& config() const { return config_; }

 protected:
  enum class Address { Relative, Full };

  // The description is the request's name in the log.
  IApiCommands(std::string description, ApiConfig config, Address address = Address::Relative)
      : description_(std::move(description)), config_(std::move(config)), address_(address) {}

 private:
  std::string description_;
  ApiConfig config_;
  Address address_;
};

}  // namespace Assets::Script::Services::API_Service::Common
