// The list of this game's running tournaments, in one of three views: for one card, for two, and for any other number.
#pragma once

#include <optional>

#include "platform/leaderboard_panel_controller.h"

namespace DravikEngine {

class TournamnetView : public Behaviour {
  Q_OBJECT

 public:
  using Data = TournamentDataController::Data;

  DRAVIK_LINK(ScrollList, _tournamentsRoot)
  DRAVIK_TEMPLATE(TournamentDataController, _tournamentDataControllerPrefab)
  DRAVIK_LINKS(TournamentDataController, _staticTournaments)
  DRAVIK_OPTIONAL_LINK(Label, _Usdt)
  DRAVIK_OPTIONAL_LINK(Label, _Zkt)
  DRAVIK_OPTIONAL_LINK(Node, loading)
  DRAVIK_VALUE(bool, empty, false)

  void CreateTournamentDetails(const std::vector<Data>& tournamnetList,
                               TournamentStatusDataController* tournamentStatusDataController);
  // Adds a card, unless one of that name is there.
  void CreateTournamentDetails(const Data& data, TournamentStatusDataController* tournamentStatusDataController);
  void ClearAllTournaments();

  void UpdateUI(const std::string& usdt, const std::string& zkt);
  void SetLoadingVisibility(bool show);

 private:
  std::vector<Ref<TournamentDataController>> _DynamicTournaments;
};

class TournamentsController : public Behaviour {
  Q_OBJECT

 public:
  using Data = TournamentDataController::Data;
  using RunningTournamnets = API_Service::MiniGame::Tournaments::RunningTournamnets;

  DRAVIK_LINK(Node, _loading)
  DRAVIK_LINK(TournamnetView, _SingleTournamnet)
  DRAVIK_LINK(TournamnetView, _DoubleTournamnets)
  DRAVIK_LINK(TournamnetView, _Tournamnest)
  DRAVIK_LINK(LeaderBoardPanelController, _leaderbaordcontroller)
  DRAVIK_LINK(TournamentStatusDataController, tournamentData)

  // Fetches the list afresh.
  void Show();
  Q_INVOKABLE void BackToList();

  // Set by the overlay.
  std::string _userId;
  int _gameId = 0;

 private:
  void OnGetRunningTournament(const RunningTournamnets::RunningTournamnetsData& data);
  Data CardData(RunningTournamnets::Datum row);
  void CreateTournamentDetails();
  std::vector<Data> RemoveDuplicateTournamnetByName() const;
  void OpenLeaderboard(const std::string& name, int id);

  Ref<TournamnetView> _view;
  std::vector<Data> _tournamentList;
  std::optional<Owner> request_;  // Only the latest counts.
};

}  // namespace DravikEngine
