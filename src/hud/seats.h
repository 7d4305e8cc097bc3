// Who sits on which side of the screen. Pointers into the match last until the frame ends.
#pragma once

#include <string>

#include "client/game_client.h"

namespace DravikEngine::UI {

inline Client::GameClient& MatchClient() { return *Client::GameClient::Get(); }

inline int SeatOfSide(bool opponent) {
  return opponent ? MatchClient().GetOpponentPlayerID() : MatchClient().GetPlayerID();
}

// Null until the game client is ready.
Player* PlayerOfSide(bool opponent);
// In the latest copy; null when there is none.
Card* MatchCard(const Uid& uid);

// The computer opponent goes by the name and avatar that the menu drew for it, if the menu drew any.
bool HasDrawnIdentity(const Player& player);
const std::string& ShownName(const Player& player);

// "Mend (2)", or the bare title for an ability that is free.
std::string TitleWithCost(const AbilityData& ability);

// The first of a Listed class that passes the test, or null.
template <class T>
T* FirstListed(auto passes) {
  for (T* one : T::GetAll()) {
    if (passes(*one)) return one;
  }
  return nullptr;
}

}  // namespace DravikEngine::UI
