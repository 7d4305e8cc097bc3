// The real dravik-services on a free port, with a fresh database, and this process's settings pointed at it.
//
// Its own requests block and go past the game's clients: they are for arranging a test and checking what came of it.
#pragma once

#include <memory>

#include "base/json_value.h"
#include "support/io/child_process.h"

namespace DravikEngine::Testing {

class StandIn {
 public:
  struct Account {
    std::string username;
    std::string email;
    std::string password;
    std::string id;
    std::string token;
  };

  struct Reply {
    int status = 0;  // 0 when there was none.
    std::string body;
    JsonValue json;

    std::string error() const { return json["error"].ToText(); }
  };

  // `settings` is laid over the stand-in's own. Loads this process's settings from `assets` unless some are loaded.
  explicit StandIn(std::string_view settings = "{}", std::filesystem::path assets = ShippedAssets());
  ~StandIn();

  // An outage. It comes back on the same port with the same data.
  void Stop();
  void Start();

  // For after the settings were loaded afresh.
  void PointSettingsHere() const;
  // The same, as another program's --settings.
  std::filesystem::path ClientSettings() const { return folder() / "client-settings.json"; }

  std::filesystem::path folder() const { return home_.path() / "data"; }
  int port() const { return port_; }
  std::string Url(std::string_view path) const;
  std::string Output() const { return process_ ? process_->Output() : ""; }

  // Each is signed in. They throw when that fails.
  Account Register(const std::string& username) const;
  Account SignIn(const std::string& username, const std::string& password) const;
  Account Admin() const { return SignIn("admin", ReadWholeFile(folder() / "admin.password")); }
  Account MatchServer() const { return SignIn("server", ReadWholeFile(folder() / "server.password")); }

  // A path begins with its service's prefix, as in "/accounts/version", and is sent as it stands.
  Reply Get(const std::string& path, const std::string& token = "") const { return Send("GET", path, "", token); }
  Reply Post(const std::string& path, const std::string& json, const std::string& token = "") const {
    return Send("POST", path, json, token);
  }
  Reply Send(const std::string& method, const std::string& path, const std::string& json,
             const std::string& token = "") const;
  // A URL-encoded form of {name, value} fields, which the card services and the tournament platform read as they read
  // the game's multipart ones.
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  Reply PostForm(const std::string& path, const Pairs& fields, const Pairs& headers = {}) const;

  // The account's user record.
  JsonValue Record(const Account& account) const;

  // Runs statements on the database (standin/core/schema.h), and gives all the values that they select.
  std::vector<std::string> Sql(const std::string& statements) const;

  // The texts of the mails to an address, oldest first.
  std::vector<std::string> Mails(const std::string& email) const;

 private:
  TempDir home_;
  std::filesystem::path assets_;
  std::unique_ptr<ChildProcess> process_;
  int port_ = 0;
};

}  // namespace DravikEngine::Testing
