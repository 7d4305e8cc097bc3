// Authenticator: who the local user is, whether by a web account or by a local save.
#pragma once

#include <memory>
#include <string>

#include "accounts/user_data.h"
#include "accounts/web_request.h"
#include "base/owner.h"
#include "config/network_data.h"

namespace DravikEngine {

class Authenticator : public Owner {
 public:
  virtual ~Authenticator() = default;

  static std::unique_ptr<Authenticator> Create(AuthenticatorType type);

  // The one that the network singleton holds; null before there is one.
  static Authenticator* Get() { return active_; }
  // Makes Get() give this one for as long as it lives.
  void BecomeActive() { active_ = this; }

  // What the settings ask for: a local save, or a web account.
  static bool IsTest() { return NetworkData::Get().auth_type == AuthenticatorType::LocalSave; }
  static bool IsApi() { return NetworkData::Get().auth_type == AuthenticatorType::Api; }

  virtual Task<> Initialize();
  virtual Task<bool> Login(std::string username);
  virtual Task<bool> Login(std::string username, std::string password);
  virtual Task<bool> RefreshLogin();
  // Takes a name at once, and asks nobody.
  void LoginTest(std::string username);
  virtual Task<bool> Register(std::string email, std::string username, std::string password);
  virtual Task<UserDataPtr> LoadUserData();
  // Whether the record is on disk. A web account's never is: its changes are requests of their own.
  virtual Task<bool> SaveUserData();
  virtual void Logout();

  bool IsInited() const { return inited; }
  bool IsConnected() const { return IsSignedIn() && !IsExpired(); }
  virtual bool IsSignedIn() const { return logged_in; }
  virtual bool IsExpired() const { return false; }
  const std::string& GetUserId() const { return user_id; }
  const std::string& GetUsername() const { return username; }
  virtual int GetPermission() const { return logged_in ? 1 : 0; }
  virtual UserDataPtr GetUserData() const { return nullptr; }
  virtual std::string GetError() const { return ""; }
  // What GetError() means for a player.
  virtual WebProblem GetProblem() const { return {}; }

  const std::string& UserID() const { return GetUserId(); }
  const std::string& Username() const { return GetUsername(); }
  UserDataPtr UserData() const { return GetUserData(); }

 protected:
  Authenticator() = default;

  std::string user_id;
  std::string username;
  bool logged_in = false;
  bool inited = false;

 private:
  static inline Ref<Authenticator> active_;
};

}  // namespace DravikEngine
