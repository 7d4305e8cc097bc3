/*
 * Keeps the prizes of the match being started in the key-value store, as one JSON record under a
 * fixed key, so a later save replaces an earlier one.
 */
#include "client/cach_reward.h"

#include "accounts/api_tool.h"
#include "engine/io/key_value_store.h"

namespace DravikEngine::UI {

void CachReward::Initialize(const ChallengePrizes::Rewards& currentRewards, int matchID) {
  CurrentRewards = currentRewards;
  MatchID = matchID;
}

void CachReward::SaveToStore() const { KeyValueStore::SetString(KEY, ToJson(*this)); }

std::optional<CachReward> CachReward::LoadFromStore() {
  const std::string json = KeyValueStore::GetString(KEY);
  if (json.empty()) return std::nullopt;
  // Deleted before it is parsed, so a record that cannot be read is gone as well.
  ClearCach();
  return ApiTool::TryJsonToObject<CachReward>(json);
}

void CachReward::ClearCach() { KeyValueStore::DeleteKey(KEY); }

}  // namespace DravikEngine::UI
