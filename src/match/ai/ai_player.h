// A seat that the computer plays, from inside the match server and through the same commands as a person.
// It may be destroyed at any moment and leaves nothing running. No frame may pass between its engine's end and its own.
#pragma once

#include <memory>

#include "base/owner.h"
#include "match/data/enums.h"

namespace DravikEngine::Gameplay {
class GameLogic;
}

namespace DravikEngine::AI {

class AIPlayer : public Owner {
 public:
  // Null, with an error in the log, for any type but MiniMax.
  static std::unique_ptr<AIPlayer> Create(AIType type, Gameplay::GameLogic& gameplay, int id, int level);

  virtual ~AIPlayer() = default;

  // Once a frame, after the engine's own step.
  virtual void Update() {}

  // It is this seat's turn, or its prompt, and the engine is at rest.
  bool CanPlay() const;

  const int player_id;
  const int ai_level;  // 1 to 10.

 protected:
  AIPlayer(Gameplay::GameLogic& gameplay, int id, int level);

  bool IsOwnTurn() const;

  Gameplay::GameLogic& gameplay;
};

}  // namespace DravikEngine::AI
