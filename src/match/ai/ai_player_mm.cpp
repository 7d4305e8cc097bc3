#include "match/ai/ai_player_mm.h"

#include "base/log.h"
#include "engine/runtime/time_tool.h"
#include "match/ai/ai_config.h"

namespace DravikEngine::AI {
namespace {

constexpr double kPollInterval = 0.1;
constexpr double kPauseAfterMove = 0.5;

}  // namespace

AIPlayerMM::AIPlayerMM(Gameplay::GameLogic& gameplay, int id, int level)
    : AIPlayer(gameplay, id, level), ai_logic(id, ai_level) {}

void AIPlayerMM::Update() {
  if (!is_playing() && CanPlay()) routine_ = TimeTool::StartRoutine(AiTurn());
  // A search that has ended but not been polled yet goes too: its move was meant for a turn that is over.
  if (!IsOwnTurn() && (ai_logic.IsRunning() || ai_logic.IsBestFound())) Stop();
}

void AIPlayerMM::Stop() {
  routine_.Stop();
  ai_logic.Stop();
}

Task<> AIPlayerMM::AiTurn() {
  co_await WaitSeconds(AIConfig::GetDelay());
  if (!CanPlay()) co_return;

  ai_logic.RunAI(*gameplay.GetGameData());
  // Always one poll at least, so that the pace of a match does not hang on a race with the worker.
  do {
    co_await WaitSeconds(kPollInterval);
  } while (ai_logic.IsRunning());

  AIAction action;
  if (const AIAction* best = ai_logic.GetBestAction()) {
    action = *best;
    if (AIConfig::ShowLog) {
      Log::Info("Execute AI Action: {}\n{}", action.GetText(*gameplay.GetGameData()), ai_logic.GetNodePath());
    }
  }
  ai_logic.ClearMemory();
  // The engine's subscribers may end this seat, so nothing of it is touched afterwards.
  ExecuteAction(action);
  co_await WaitSeconds(kPauseAfterMove);
}

void AIPlayerMM::ExecuteAction(const AIAction& action) {
  if (!CanPlay()) return;
  if (action.type == GameAction::Resign) return Resign();
  action.Perform(gameplay);
}

void AIPlayerMM::Resign() {
  if (AIConfig::ShowLog) Log::Info("AIPlayerMM Resign");
  gameplay.EndGame(player_id == 0 ? 1 : 0);
}

}  // namespace DravikEngine::AI
