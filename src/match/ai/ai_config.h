// What the menus, the match screens and the computer opponent's seat share. Main thread only.
#pragma once

#include <string>

namespace DravikEngine::AI {

struct AIConfig {
  // Seconds to think before the next move.
  static float GetDelay();

  // Logs each move with the line of play that the search expects.
  static inline bool ShowLog = false;

  // The name and the avatar's id under which the next match shows its computer opponent.
  static inline std::string tempName;
  static inline std::string avatar;
};

}  // namespace DravikEngine::AI
