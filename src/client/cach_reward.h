// Carries a challenge's prizes from the menu that starts its match to the panel that ends it.
#pragma once

#include <optional>

#include "base/record.h"

namespace DravikEngine::UI {

// The prize records. Challenges derives from this, and so has them as Challenges::Rewards and so on.
struct ChallengePrizes {
  struct Winner {
    int xp = 0;
    int qxl = 0;
    int elo = 0;
    int zkt = 0;
    int usdt = 0;
    DRAVIK_FIELDS(xp, qxl, elo, zkt, usdt)
  };

  struct Looser {
    int xp = 0;
    int qxl = 0;
    int elo = 0;
    int zkt = 0;
    double usdt = 0;
    DRAVIK_FIELDS(xp, qxl, elo, zkt, usdt)
  };

  struct Rewards {
    Winner winner;
    Looser looser;
    DRAVIK_FIELDS(winner, looser)
  };
};

struct CachReward {
  static constexpr const char* KEY = "currentMatchReward";

  int MatchID = 0;  // The challenge's id.
  ChallengePrizes::Rewards CurrentRewards;
  DRAVIK_FIELDS(MatchID, CurrentRewards)

  void Initialize(const ChallengePrizes::Rewards& currentRewards, int matchID);
  void SaveToStore() const;
  // Reading deletes it.
  static std::optional<CachReward> LoadFromStore();
  static void ClearCach();
};

}  // namespace DravikEngine::UI
