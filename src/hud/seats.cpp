/*
 * Turns a side of the screen into a player and a card's uid into the card in the current match
 * data, and settles how names and ability titles are written.
 */
#include "hud/seats.h"

#include "match/ai/ai_config.h"

namespace DravikEngine::UI {

Player* PlayerOfSide(bool opponent) {
  return MatchClient().IsReady() ? MatchClient().GetGameData()->GetPlayer(SeatOfSide(opponent)) : nullptr;
}

Card* MatchCard(const Uid& uid) {
  const Game* game = MatchClient().GetGameData();
  // An empty uid stands for no card and is not looked up.
  return game && !uid.empty() ? game->GetCard(uid) : nullptr;
}

bool HasDrawnIdentity(const Player& player) { return player.username == "AI" && !AI::AIConfig::tempName.empty(); }

const std::string& ShownName(const Player& player) {
  return HasDrawnIdentity(player) ? AI::AIConfig::tempName : player.username;
}

std::string TitleWithCost(const AbilityData& ability) {
  return ability.mana_cost > 0 ? ability.title + " (" + std::to_string(ability.mana_cost) + ")" : ability.title;
}

}  // namespace DravikEngine::UI
