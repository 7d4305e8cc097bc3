// Reported matches, and what they do to their players' statistics and ratings.
#pragma once

#include "core/call.h"

namespace DravikEngine::Services::Matches {

struct Prize {
  int coins = 0;
  int xp = 0;
  int elo = 0;
  int usdt = 0;
  int zkt = 0;
};

// A match against the computer has one player. An id that has been used is refused.
void Open(Database& db, const std::string& tid, const std::vector<User>& players, const std::string& mode, bool ranked);

// In the order given to Open. Refuses an unknown match.
std::vector<User> Players(Database& db, const std::string& tid);

// Once for a match. `winner` is a user name, which need not be a player's, or "" for a draw. All who did not win get
// `for_others`, and a ranked match between two players moves their ratings besides.
void Complete(Database& db, const std::string& tid, const std::string& winner, Prize for_winner, Prize for_others);

}  // namespace DravikEngine::Services::Matches
