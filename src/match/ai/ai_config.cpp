/*
 * Draws a new thinking delay from the gameplay data each call.
 */
#include "match/ai/ai_config.h"

#include "match/data/gameplay_data.h"

namespace DravikEngine::AI {

float AIConfig::GetDelay() { return GameplayData::Get()->aiDelayInGame.Draw(); }

}  // namespace DravikEngine::AI
