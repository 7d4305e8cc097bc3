#include "net/matchmaking_messages.h"

#include "accounts/authenticator.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/io/key_value_store.h"

namespace DravikEngine {
namespace {

std::string StoreKey(const std::string& username) { return "MatchmakingResult" + username; }

}  // namespace

void MatchmakingResult::SaveToStore(const std::string& username) const {
  const std::string key = StoreKey(username);
  Log::Info("save match as:{}", key);
  KeyValueStore::SetString(key, ToJson(*this));
  KeyValueStore::SetInt(kReturnsKey, 0);
  KeyValueStore::Save();
}

std::optional<MatchmakingResult> MatchmakingResult::LoadFromStore(const std::string& username) {
  const std::string key = StoreKey(username);
  const std::optional<JsonValue> json = JsonValue::TryParse(KeyValueStore::GetString(key));
  if (!json) {
    Log::Info("No match for :{}", key);
    return std::nullopt;
  }
  Log::Info("loading match for :{}", key);
  MatchmakingResult result;
  ReadJson(*json, result, JsonReading::Lenient);

  const int returns = KeyValueStore::GetInt(kReturnsKey) + 1;
  KeyValueStore::SetInt(kReturnsKey, returns);
  Log::Info("returnToGameCount={}", returns);
  return result;
}

void MatchmakingResult::ClearStoreData(const std::string& username) {
  Log::Info("Clear match for :{}", StoreKey(username));
  KeyValueStore::DeleteKey(StoreKey(username));
}

void MatchmakingResult::ClearStoreData() {
  if (const Authenticator* auth = Authenticator::Get()) ClearStoreData(auth->GetUsername());
}

}  // namespace DravikEngine
