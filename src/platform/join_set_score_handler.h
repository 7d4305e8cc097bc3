// A tournament's join and submit buttons, with the spinner, tick or cross that shows how the last request went.
#pragma once

#include "platform/tournament_requests.h"
#include "platform/tournament_status.h"

namespace DravikEngine {

class JoinSetScoreHandler : public Behaviour {
  Q_OBJECT

 public:
  enum class StateOfTournament { NotSet, Joined, NotJoined };
  enum class LoadingStateEnum { Empty, Loading, Success, Fail };

  using JoinActions = API_Service::HttpRequestAction<API_Service::MiniGame::Tournaments::Join::JoinData>;
  using ScoreActions = API_Service::HttpRequestAction<API_Service::MiniGame::JoinedTournaments::SetScore::SetScoreData>;

  DRAVIK_LINK(Button, _join)
  DRAVIK_LINK(Button, _setScore)
  DRAVIK_LINK_AS(Node, MiniLoading, miniLoading)
  DRAVIK_LINK_AS(Node, MiniTick, miniTick)
  DRAVIK_LINK_AS(Node, MiniRedCross, miniRedCross)
  DRAVIK_VALUE(float, _loadingSpeed, -200)  // Degrees a second.

  void SetJoinState(TournamentStatusDataController* tournamentStatusDataController, std::string TournamentId);
  void UpdateState();
  void UpdateLoadingState(LoadingStateEnum state);

  // These do nothing without the tournament's status record. A tournament takes one score until the list is rebuilt.
  void Join(int TournamentId, JoinActions callbacks);
  void SetScore(int tournamentId, std::string UserId, ScoreActions callbacks);

 protected:
  void OnBegin() override { UpdateLoadingState(LoadingStateEnum::Empty); }
  void OnActivate() override;
  void OnFrame() override;

 private:
  TournamentStatusData* Status(const std::string& id) const;
  void Submit(int tournamentId, int score, const std::string& user_id, const std::string& last_id,
              ScoreActions callbacks);

  // By the time a reply comes, the leaderboard's handler may stand for another tournament.
  void ShowOutcome(int tournamentId, LoadingStateEnum outcome);

  StateOfTournament _joinState = StateOfTournament::NotSet;
  LoadingStateEnum LoadingState = LoadingStateEnum::Empty;
  Ref<TournamentStatusDataController> _tournamentStatusDataController;
  std::string _tournamentId;
};

}  // namespace DravikEngine
