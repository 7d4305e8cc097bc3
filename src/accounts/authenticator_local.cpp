/*
 * Signs a name in without asking anyone, remembers it in the key-value store and keeps its record
 * in a save file. RefreshLogin() signs in again from the remembered name, and Logout() forgets
 * that name but leaves the file.
 */
#include "accounts/authenticator_local.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_tool.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {
namespace {

constexpr int kRandomIds = 10000;

}  // namespace

std::string AuthenticatorLocal::NameKey() { return "dravik_user"; }

Task<bool> AuthenticatorLocal::Login(std::string username) {
  LoginTest(username);
  KeyValueStore::SetString(NameKey(), username);
  co_await NextFrame();
  co_return true;
}

Task<bool> AuthenticatorLocal::RefreshLogin() {
  const std::string name = KeyValueStore::GetString(NameKey());
  if (name.empty()) co_return false;
  co_return co_await Login(name);
}

Task<UserDataPtr> AuthenticatorLocal::LoadUserData() {
  using Record = DravikEngine::UserData;
  // Without a remembered name, as after LoginTest() alone, the file is not read. A file that
  // cannot be read drops the held record, and a new one is made below.
  if (!KeyValueStore::GetString(NameKey()).empty() && SaveTool::DoesFileExist(SaveFileName())) {
    std::optional<Record> saved = SaveTool::LoadFile<Record>(SaveFileName());
    udata = saved ? std::make_shared<Record>(std::move(*saved)) : nullptr;
  }
  if (!udata) udata = std::make_shared<Record>(Record{.id = username, .username = username});
  co_await NextFrame();
  co_return udata;
}

Task<bool> AuthenticatorLocal::SaveUserData() {
  if (!udata || !SaveTool::IsValidFilename(username)) co_return false;
  const bool saved = SaveTool::SaveFile(SaveFileName(), *udata);
  co_await NextFrame();
  co_return saved;
}

void AuthenticatorLocal::Logout() {
  Authenticator::Logout();
  udata.reset();
  KeyValueStore::DeleteKey(NameKey());
}

std::string AuthenticatorLocalDynamic::GetUserName() {
  // The qualified call matters: a plain NameKey() would reach the override, which calls this
  // method again without end.
  const std::string key = AuthenticatorLocal::NameKey() + std::to_string(GetUserRandomId());
  Log::Info("{}", key);
  return key;
}

int AuthenticatorLocalDynamic::GetUserRandomId() {
  // Drawn once and kept, since another number would mean another key and lose the remembered name.
  if (_randomId == -1) _randomId = Random::Next(kRandomIds);
  return _randomId;
}

}  // namespace DravikEngine
