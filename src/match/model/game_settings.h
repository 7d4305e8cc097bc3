// What is agreed before a match: how it is run, and what each player brings to it.
#pragma once

#include <string>
#include <string_view>

#include "match/data/enums.h"
#include "match/data/user_deck.h"

namespace DravikEngine {

struct LevelData;

struct GameSettings {
  std::string server_url;  // Empty for the network settings' address.
  std::string game_uid;
  std::string scene;  // Empty for a random arena.
  int nb_players = 0;
  GameType game_type = GameType::Solo;
  GameMode game_mode = GameMode::Casual;
  std::string level;
  std::string group;  // For matchmaking. It is in snapshots, but not in the settings message.
  DRAVIK_FIELDS(server_url, game_uid, scene, game_type, game_mode, nb_players, level)

  static GameSettings Default() { return {.game_uid = "test", .scene = "Game", .nb_players = 2}; }

  static std::string GetRankModeString(GameMode mode);
  static GameMode GetRankMode(std::string_view id) { return id == "ranked" ? GameMode::Ranked : GameMode::Casual; }

  // Whether this device runs the match server.
  bool IsHost() const { return IsOffline() || game_type == GameType::HostP2P; }
  bool IsOffline() const { return game_type == GameType::Solo || game_type == GameType::Adventure; }
  bool IsOnline() const { return IsOnlinePlayer() || game_type == GameType::Observer; }
  bool IsOnlinePlayer() const { return game_type == GameType::Multiplayer || game_type == GameType::HostP2P; }
  bool IsRanked() const { return game_mode == GameMode::Ranked; }

  std::string GetUrl() const;
  std::string GetScene() const;
  std::string GetGameModeId() const { return GetRankModeString(game_mode); }
  // Null unless this is an adventure.
  const LevelData* GetLevel() const;

  bool operator==(const GameSettings&) const = default;
};

struct PlayerSettings {
  std::string username;
  std::string avatar;
  std::string cardback;
  int ai_level = 0;
  UserDeckData deck;
  DRAVIK_FIELDS(username, avatar, cardback, ai_level, deck)

  static PlayerSettings Default() { return {.username = "Player", .ai_level = 1}; }
  static PlayerSettings DefaultAI() { return {.username = "AI", .ai_level = 10}; }

  bool HasDeck() const { return !deck.tid.empty(); }

  bool operator==(const PlayerSettings&) const = default;
};

}  // namespace DravikEngine
