// The questions that every view of the board asks of the game client. The answers last until the frame ends.
#pragma once

#include <optional>

#include "client/game_client.h"

namespace DravikEngine::Client {

// Null while there is nothing to show: no copy of the match yet, or no connection.
inline Game* ReadyGame() {
  const GameClient* client = GameClient::Get();
  return client && client->IsReady() && client->GetPlayer() ? client->GetGameData() : nullptr;
}

// In the latest copy, connected or not.
inline Card* FindMatchCard(const Uid& uid) {
  const GameClient* client = GameClient::Get();
  return client && client->GetGameData() ? client->GetGameData()->GetCard(uid) : nullptr;
}

inline int ShownSeat() { return GameClient::Get()->GetPlayerID(); }
inline bool IsShownPlayers(const Card& card) { return card.player_id == ShownSeat(); }

// The match waits for the shown player to point at a target.
inline bool IsTargetMode(const Game& game) {
  return game.selector == SelectorType::SelectTarget && game.selector_player_id == ShownSeat();
}

struct PendingAbility {
  const AbilityData* ability;
  const Card* caster;
};

// What wants that target.
inline std::optional<PendingAbility> GetPendingAbility(const Game& game) {
  if (!IsTargetMode(game)) return std::nullopt;
  const PendingAbility pending{AbilityData::Get(game.selector_ability_id), game.GetCard(game.selector_caster_uid)};
  return pending.ability && pending.caster ? std::optional(pending) : std::nullopt;
}

}  // namespace DravikEngine::Client
