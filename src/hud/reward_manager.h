// Grants an adventure level's reward to the player who wins it, once for each player and level.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
struct LevelData;
}

namespace DravikEngine::Client {

class RewardManager : public Behaviour, public Singleton<RewardManager> {
  Q_OBJECT

 public:
  bool IsRewardGained() const { return reward_gained; }

  // Adds it to the local save.
  void GainRewardTest(const LevelData& level);
  // Asks the account back end for it. The request outlives the scene.
  void GainRewardAPI(const LevelData& level);
  static Task<bool> GainRewardAPI(std::string reward_id);

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnBegin() override;
  void OnGameEnd(int winner);

  static Task<> Claim(Ref<RewardManager> manager, std::string reward_id);

  bool reward_gained = false;
};

}  // namespace DravikEngine::Client
