// A local account: any name signs in, with no password, and its record is a file in the data folder.
#pragma once

#include "accounts/authenticator.h"

namespace DravikEngine {

class AuthenticatorLocal : public Authenticator {
 public:
  using Authenticator::Login;
  Task<bool> Login(std::string username) override;
  Task<bool> RefreshLogin() override;
  // From the file; without one, the record held so far or a new one.
  Task<UserDataPtr> LoadUserData() override;
  Task<bool> SaveUserData() override;
  void Logout() override;
  UserDataPtr GetUserData() const override { return udata; }

 protected:
  // Under which the key-value store remembers who signed in.
  virtual std::string NameKey();

 private:
  std::string SaveFileName() const { return username + ".user"; }

  UserDataPtr udata;
};

class AuthenticatorTest : public AuthenticatorLocal {};

// Remembers the name under a key of its own, so that several games can share one data folder.
class AuthenticatorLocalDynamic : public AuthenticatorLocal {
 public:
  // The key.
  std::string GetUserName();
  int GetUserRandomId();

 protected:
  std::string NameKey() override { return GetUserName(); }

 private:
  int _randomId = -1;
};

}  // namespace DravikEngine
