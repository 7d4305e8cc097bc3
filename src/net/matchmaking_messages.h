// The records of "matchmaking", "matchmaking_list" and "match_list". They carry no tag: the name tells the record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace DravikEngine {

// A game asks again this often for as long as its search runs; the matchmaker offers an entry for twice as long after
// its latest request, which forgives one request that comes late.
inline constexpr float kMatchmakingRequestSeconds = 2;
inline constexpr float kMatchmakingOfferedSeconds = 2 * kMatchmakingRequestSeconds;

// A request with no players wanted pairs with nobody and is not answered: a game sends it when its search ends.
struct MsgMatchmaking {
  std::string user_id;
  std::string username;
  std::string group;  // Only requests of the same group are paired.
  int players = 0;
  int elo = 0;
  bool refresh = false;  // False for the first request of a search.
  float time = 0;        // Seconds since the search began.
  DRAVIK_FIELDS(user_id, username, group, players, elo, refresh, time)
};

struct MatchmakingResult {
  bool success = false;
  int players = 0;  // The size of the match; until there is one, the players found so far.
  std::string group;
  std::string server_url;  // "" for the server of the network settings.
  std::string game_uid;
  DRAVIK_FIELDS(success, players, group, server_url, game_uid)

  // In the key-value store: how often the saved result has been loaded since it was saved.
  static constexpr std::string_view kReturnsKey = "returnToGame";

  // A found match is kept on the device, so that its player can return to it after the app was closed.
  void SaveToStore(const std::string& username) const;
  static std::optional<MatchmakingResult> LoadFromStore(const std::string& username);
  static void ClearStoreData(const std::string& username);

  // The signed-in user's, at once: callers are about to leave their scene.
  static void ClearStoreData();
};

// Asks for either list; "" asks for everything.
struct MsgMatchmakingList {
  std::string username;
  DRAVIK_FIELDS(username)
};

struct MatchmakingListItem {
  std::string group;
  std::string user_id;
  std::string username;
  DRAVIK_FIELDS(group, user_id, username)
};

struct MatchmakingList {
  std::vector<MatchmakingListItem> items;
  DRAVIK_FIELDS(items)
};

struct MatchListItem {
  std::string group;
  std::string username;
  std::string game_uid;
  std::string game_url;
  DRAVIK_FIELDS(group, username, game_uid, game_url)
};

struct MatchList {
  std::vector<MatchListItem> items;
  DRAVIK_FIELDS(items)
};

}  // namespace DravikEngine
