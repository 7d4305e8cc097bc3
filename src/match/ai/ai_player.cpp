/*
 * Picks the kind of computer seat to build and answers, from the live match data, whether that
 * seat may act at this moment.
 */
#include "match/ai/ai_player.h"

#include "base/log.h"
#include "match/ai/ai_player_mm.h"

namespace DravikEngine::AI {
namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 10;

}  // namespace

std::unique_ptr<AIPlayer> AIPlayer::Create(AIType type, Gameplay::GameLogic& gameplay, int id, int level) {
  if (type == AIType::MiniMax) return std::make_unique<AIPlayerMM>(gameplay, id, level);
  Log::Error(" you selected Random AI");
  return nullptr;
}

// Clamping puts any level into 1 to 10, so 0 becomes 1 and 15 becomes 10, and derived seats can
// rely on that range.
AIPlayer::AIPlayer(Gameplay::GameLogic& gameplay, int id, int level)
    : player_id(id), ai_level(std::clamp(level, kLowestLevel, kHighestLevel)), gameplay(gameplay) {}

bool AIPlayer::CanPlay() const { return IsOwnTurn() && !gameplay.IsResolving(); }

bool AIPlayer::IsOwnTurn() const {
  const Game& game = *gameplay.GetGameData();
  return game.IsPlayerTurn(game.GetPlayer(player_id));
}

}  // namespace DravikEngine::AI
