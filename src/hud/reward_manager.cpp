/*
 * Waits for the match to end and, when the shown player has won a level whose reward the account
 * does not hold yet, grants it by one of two routes. The test route changes the user data in
 * memory and then starts a save; the API route sends a request and waits for the reply. Both end
 * in reward_gained, which stops a later game end from granting again.
 */
#include "hud/reward_manager.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "client/game_client.h"
#include "match/data/content_data.h"

namespace DravikEngine::Client {
namespace {

Task<> SaveRecord() { co_await Authenticator::Get()->SaveUserData(); }

}  // namespace

void RewardManager::OnBegin() { GameClient::Get()->onGameEnd.Subscribe(*this, &RewardManager::OnGameEnd); }

void RewardManager::OnGameEnd(int winner) {
  if (winner != GameClient::Get()->GetPlayerID() || reward_gained) return;
  const LevelData* level = GameClient::game_settings.GetLevel();
  const UserDataPtr user = Authenticator::Get()->UserData();
  // HasReward goes by the level's id, the same id that GainRewardTest records, so winning a level
  // again grants nothing.
  if (!level || !user || user->HasReward(level->id)) return;
  if (Authenticator::IsTest()) GainRewardTest(*level);
  if (Authenticator::IsApi()) GainRewardAPI(*level);
}

void RewardManager::GainRewardTest(const LevelData& level) {
  UserData& user = *Authenticator::Get()->UserData();
  user.coins += level.reward_coins;
  user.xp += level.reward_xp;
  user.AddReward(level.id);
  const VariantData* variant = VariantData::GetDefault();
  for (const CardData* card : level.reward_cards) {
    if (card && variant) user.AddCard(card->id, variant->id, 1);
  }
  for (const PackData* pack : level.reward_packs) {
    if (pack) user.AddPack(pack->id, 1);
  }
  for (const DeckData* deck : level.reward_decks) {
    if (!deck) continue;
    // An id of its own: the player may hold that deck already.
    UserDeckData copy(*deck);
    copy.tid = deck->id + "_" + GameTool::GenerateRandomID(4, 7);
    user.AddDeck(std::move(copy));
  }
  // Set before the save has run: the flag tells that the user data in memory has the reward, not
  // that it has been stored.
  reward_gained = true;
  Authenticator::Get()->Start(SaveRecord());
}

void RewardManager::GainRewardAPI(const LevelData& level) { ApiClient::Get()->Start(Claim(this, level.id)); }

// Static, with its own copy of the id, so that it needs neither the manager nor the level while
// the request runs.
Task<> RewardManager::Claim(Ref<RewardManager> manager, std::string reward_id) {
  const bool granted = co_await GainRewardAPI(std::move(reward_id));
  // The manager may be gone after the wait, hence the test. A refused request leaves a flag that
  // is already set as it is.
  if (manager) manager->reward_gained |= granted;
}

Task<bool> RewardManager::GainRewardAPI(std::string reward_id) {
  ApiClient& api = *ApiClient::Get();
  const WebResponse response = co_await api.SendPostRequest(ApiClient::Url("/users/rewards/gain/{}", api.UserID()),
                                                            ToJson(RewardGainRequest{reward_id}));
  Log::Info("Gain Reward: {} {}", reward_id, Text::FromBool(response.success));
  co_return response.success;
}

}  // namespace DravikEngine::Client
