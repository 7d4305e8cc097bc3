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

// Which book a match is in: the match server's, or that of the player who registered it as his own. Match ids are
// chosen by clients, so nothing in one book can register, end or block a match in another.
struct Key {
  std::string tid;
  std::string owner;  // The user id of the player whose own match it is, or "" for the match server's.

  static Key OfServer(std::string tid) { return {std::move(tid), ""}; }
  static Key OwnOf(std::string tid, const User& player) { return {std::move(tid), player.id}; }
};

// A match against the computer has one player. An id that has been used in the book is refused. An older open match
// all of whose players have begun later ones is abandoned, though a match server's only by its later ones.
void Open(Database& db, const Key& match, const std::vector<User>& players, const std::string& mode, bool ranked);

// A match server that stops, or is restarted, never reports the end of the matches that it was running. A match is
// taken for abandoned once it has been open for longer than `longest_seconds` (unless that is 0), or once all its
// players have begun other matches, and is then ended with no winner, no prizes and no change to anybody's statistics.
void EndAbandoned(Database& db, std::int64_t longest_seconds);
bool IsAbandoned(Database& db, const Key& match);

// In the order given to Open. Refuses an unknown match.
std::vector<User> Players(Database& db, const Key& match);

// Once for a match, though a match that was abandoned may still be given its result. The same result again changes
// nothing and is no failure; another one is refused. `winner` is a user name, which need not be a player's, or "" for
// a draw. All who did not win get `for_others`, and a ranked match between two players moves their ratings besides.
void Complete(Database& db, const Key& match, const std::string& winner, Prize for_winner, Prize for_others);

}  // namespace DravikEngine::Services::Matches
