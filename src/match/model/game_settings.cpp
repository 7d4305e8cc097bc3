/*
 * Fills in what a match's settings leave open, from the network settings or a random arena, and
 * spells the game mode as text.
 */
#include "match/model/game_settings.h"

#include "config/network_data.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine {

std::string GameSettings::GetRankModeString(GameMode mode) {
  switch (mode) {
    case GameMode::Ranked: return "ranked";
    case GameMode::Casual: return "casual";
  }
  // Any other mode gives empty text, which GetRankMode turns into Casual.
  return "";
}

std::string GameSettings::GetUrl() const { return server_url.empty() ? NetworkData::Get().url : server_url; }

std::string GameSettings::GetScene() const { return scene.empty() ? GameplayData::Get()->GetRandomArena() : scene; }

const LevelData* GameSettings::GetLevel() const {
  return game_type == GameType::Adventure ? LevelData::Get(level) : nullptr;
}

}  // namespace DravikEngine
