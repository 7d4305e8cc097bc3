// The codes of commands and notifications: message tags, kinds of history entry, and the computer opponent's moves.
#pragma once

#include <cstdint>
#include <string>

namespace DravikEngine::GameAction {

inline constexpr std::uint16_t None = 0;

// From a client to the match server. Chat is echoed back under the same code.
inline constexpr std::uint16_t PlayCard = 1000;
inline constexpr std::uint16_t Attack = 1010;
inline constexpr std::uint16_t AttackPlayer = 1012;
inline constexpr std::uint16_t Move = 1015;
inline constexpr std::uint16_t CastAbility = 1020;
inline constexpr std::uint16_t SelectCard = 1030;
inline constexpr std::uint16_t SelectPlayer = 1032;
inline constexpr std::uint16_t SelectSlot = 1034;
inline constexpr std::uint16_t SelectChoice = 1036;
inline constexpr std::uint16_t SelectCost = 1037;
inline constexpr std::uint16_t CancelSelect = 1039;
inline constexpr std::uint16_t EndTurn = 1040;
inline constexpr std::uint16_t Resign = 1050;
inline constexpr std::uint16_t ChatMessage = 1090;
inline constexpr std::uint16_t PlayerSettings = 1100;
inline constexpr std::uint16_t PlayerSettingsAI = 1102;
inline constexpr std::uint16_t GameSettings = 1105;

// From the match server to its clients.
inline constexpr std::uint16_t Connected = 2000;
inline constexpr std::uint16_t PlayerReady = 2001;
inline constexpr std::uint16_t GameStart = 2010;
inline constexpr std::uint16_t GameEnd = 2012;
inline constexpr std::uint16_t NewTurn = 2015;
inline constexpr std::uint16_t CardPlayed = 2020;
inline constexpr std::uint16_t CardSummoned = 2022;
inline constexpr std::uint16_t CardTransformed = 2023;
inline constexpr std::uint16_t CardDiscarded = 2025;
inline constexpr std::uint16_t CardDrawn = 2026;
inline constexpr std::uint16_t CardMoved = 2027;
inline constexpr std::uint16_t AttackStart = 2030;
inline constexpr std::uint16_t AttackEnd = 2032;
inline constexpr std::uint16_t AttackPlayerStart = 2034;
inline constexpr std::uint16_t AttackPlayerEnd = 2036;
inline constexpr std::uint16_t AbilityTrigger = 2040;
inline constexpr std::uint16_t AbilityTargetCard = 2042;
inline constexpr std::uint16_t AbilityTargetPlayer = 2043;
inline constexpr std::uint16_t AbilityTargetSlot = 2044;
inline constexpr std::uint16_t AbilityEnd = 2048;
inline constexpr std::uint16_t SecretTriggered = 2060;
inline constexpr std::uint16_t SecretResolved = 2061;
inline constexpr std::uint16_t ValueRolled = 2070;
inline constexpr std::uint16_t RefreshAll = 2100;
inline constexpr std::uint16_t ServerMessage = 2190;

// A word for a player's move, for the log; the digits for any other code.
std::string GetString(std::uint16_t type);

}  // namespace DravikEngine::GameAction
