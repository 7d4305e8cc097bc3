// The seat that plays by search: it thinks a moment, asks the search for one move, makes it, pauses, and starts over.
#pragma once

#include "match/ai/ai_logic.h"
#include "match/ai/ai_player.h"

namespace DravikEngine::AI {

class AIPlayerMM : public AIPlayer {
 public:
  AIPlayerMM(Gameplay::GameLogic& gameplay, int id, int level);
  ~AIPlayerMM() override { Stop(); }

  void Update() override;

  // Abandons the move that is being thought about.
  void Stop();

  // Does nothing unless CanPlay.
  void ExecuteAction(const AIAction& action);

 private:
  Task<> AiTurn();
  void Resign();

  bool is_playing() const { return routine_.IsRunning(); }

  AILogic ai_logic;
  Routine routine_;
};

}  // namespace DravikEngine::AI
