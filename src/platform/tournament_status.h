// What the tournament screens remember until their list is next fetched, and the score that they have to submit.
#pragma once

#include <string>
#include <vector>

#include "engine/view/behaviour.h"

namespace DravikEngine {

struct TournamentStatusData {
  std::string TournamentId;
  std::string Name;
  bool IsJoined = false;
  bool IsScoreSet = false;
};

class TournamentStatusDataController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE_AS(int, CurrentScore, 0, currentScore)

  void AddTournament(TournamentStatusData status) { TournamentStatusDataList.push_back(std::move(status)); }
  void ClearTournamentData() { TournamentStatusDataList.clear(); }

  // Null when there is none. Good until the list changes.
  TournamentStatusData* GetTournamnetState(const std::string& tournamentid) {
    const auto found = std::ranges::find(TournamentStatusDataList, tournamentid, &TournamentStatusData::TournamentId);
    return found == TournamentStatusDataList.end() ? nullptr : &*found;
  }

 private:
  std::vector<TournamentStatusData> TournamentStatusDataList;
};

}  // namespace DravikEngine
