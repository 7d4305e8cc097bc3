// One tournament's card in the list: TournamentDataController acts, and TournamnetDetailsView shows.
#pragma once

#include <functional>

#include "platform/join_set_score_handler.h"

namespace DravikEngine {

struct TournamentCardData {
  int Id() const;

  std::string TournamentId;
  std::string Name;
  std::string description;
  std::string entry_price;
  bool IsJoined = false;
  int entry_priceZKT = 0;
  int entry_priceUSDT = 0;
  std::string _userId;
  std::string _lastId;  // What the leaderboard shows as the score of a player who is not on it.
  std::string finish_time;
  API_Service::MiniGame::Records::Prizes rewardsRoot;
  std::function<void(const std::string&)> SelectAction;  // Opens the leaderboard.
};

class TournamnetDetailsView : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Picture, _icon)
  DRAVIK_LINK(Label, _title)
  DRAVIK_LINK(Label, _description)
  DRAVIK_LINK(Label, _USDTprice)
  DRAVIK_LINK(Label, _ZKTprice)
  DRAVIK_LINK(Button, _SelectButton)
  DRAVIK_LINK(JoinSetScoreHandler, handler)

  void UpdateUI(const TournamentCardData& TournamnetData,
                TournamentStatusDataController* tournamentStatusDataController);
};

class TournamentDataController : public Behaviour {
  Q_OBJECT

 public:
  using Data = TournamentCardData;

  DRAVIK_LINK(TournamnetDetailsView, _view)

  void Setup(const Data& TournamnetData, TournamentStatusDataController* tournamentStatusDataController);

  Q_INVOKABLE void JoinTournament();
  Q_INVOKABLE void SetScore();

  Data DetailData;
};

}  // namespace DravikEngine
