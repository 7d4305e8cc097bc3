// Fetches a tournament's leaderboard for its page, and acts on that page's buttons.
#pragma once

#include "platform/leaderboard_panel_view.h"

namespace DravikEngine {

class LeaderBoardPanelController : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(LeaderBoardPanelView, _boardPanelView)

  void SetData(const TournamentCardData& data, int leaderboardId, bool show,
               TournamentStatusDataController* tournamentStatusDataController);
  void Join();
  // Closes the overlay once the score is in.
  void SetScore();

 private:
  TournamentCardData _Tournamentdata;
  Ref<TournamentStatusDataController> _tournamentStatusDataController;
  std::optional<Owner> request_;  // Only the latest counts.
};

}  // namespace DravikEngine
