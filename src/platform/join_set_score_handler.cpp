#include "platform/join_set_score_handler.h"

#include "platform/mini_game.h"

namespace DravikEngine {

using API_Service::MiniGame::MiniGame;
using API_Service::MiniGame::JoinedTournaments::GetLastScoreId;

void JoinSetScoreHandler::OnActivate() {
  UpdateState();
  UpdateLoadingState(LoadingStateEnum::Empty);
}

void JoinSetScoreHandler::OnFrame() {
  if (LoadingState == LoadingStateEnum::Loading)
    MiniLoading->SetRotation(MiniLoading->Rotation() + _loadingSpeed * Time::Delta());
}

void JoinSetScoreHandler::SetJoinState(TournamentStatusDataController* tournamentStatusDataController,
                                       std::string TournamentId) {
  _tournamentStatusDataController = tournamentStatusDataController;
  _tournamentId = std::move(TournamentId);
  UpdateState();
}

void JoinSetScoreHandler::UpdateState() {
  const TournamentStatusData* status = Status(_tournamentId);
  if (!status) return;
  _joinState = status->IsJoined ? StateOfTournament::Joined : StateOfTournament::NotJoined;
  _join->SetActive(_joinState == StateOfTournament::NotJoined);
  _setScore->SetActive(_joinState == StateOfTournament::Joined);
}

void JoinSetScoreHandler::UpdateLoadingState(LoadingStateEnum state) {
  LoadingState = state;
  MiniLoading->SetActive(state == LoadingStateEnum::Loading);
  MiniTick->SetActive(state == LoadingStateEnum::Success);
  MiniRedCross->SetActive(state == LoadingStateEnum::Fail);
}

void JoinSetScoreHandler::Join(int TournamentId, JoinActions callbacks) {
  if (!Status(_tournamentId)) return;
  UpdateLoadingState(LoadingStateEnum::Loading);
  callbacks.OnBeforeFinishedSuccess.Subscribe(*this, [this, TournamentId](const auto&...) {
    if (TournamentStatusData* status = Status(std::to_string(TournamentId))) status->IsJoined = true;
    ShowOutcome(TournamentId, LoadingStateEnum::Success);
  });
  callbacks.OnbeforeFinishedFail.Subscribe(
      *this, [this, TournamentId](const HttpRequest&) { ShowOutcome(TournamentId, LoadingStateEnum::Fail); });
  MiniGame::Join(TournamentId, std::move(callbacks));
}

void JoinSetScoreHandler::SetScore(int tournamentId, std::string UserId, ScoreActions callbacks) {
  const TournamentStatusData* status = Status(_tournamentId);
  if (!status) return;
  if (status->IsScoreSet) return UpdateLoadingState(LoadingStateEnum::Success);
  UpdateLoadingState(LoadingStateEnum::Loading);

  const int score = _tournamentStatusDataController->CurrentScore;
  API_Service::HttpRequestAction<GetLastScoreId::GetLastScoreIdData> last_id;
  last_id.OnFinishedFail.Subscribe(*this, [this, tournamentId](const HttpRequest&) {
    ShowOutcome(tournamentId, LoadingStateEnum::Fail);
    Log::Error("GetLastScoreId - OnFinishedFail. tournamentId={}", tournamentId);
  });
  last_id.OnFinishedSuccess.Subscribe(*this, [=, this](const HttpRequest&, const auto& reply) {
    Submit(tournamentId, score, UserId, reply.result, callbacks);
  });
  MiniGame::GetLastScoreId(std::to_string(tournamentId), std::move(last_id));
}

void JoinSetScoreHandler::Submit(int tournamentId, int score, const std::string& user_id, const std::string& last_id,
                                 ScoreActions callbacks) {
  callbacks.OnBeforeFinishedSuccess.Subscribe(*this, [this, tournamentId](const auto&...) {
    if (TournamentStatusData* status = Status(std::to_string(tournamentId))) status->IsScoreSet = true;
    ShowOutcome(tournamentId, LoadingStateEnum::Success);
  });
  callbacks.OnbeforeFinishedFail.Subscribe(
      *this, [this, tournamentId](const HttpRequest&) { ShowOutcome(tournamentId, LoadingStateEnum::Fail); });
  Log::Info("SetScore on {0},{1}", tournamentId, score);
  if (!MiniGame::SetScore(tournamentId, score, user_id, last_id, std::move(callbacks)))
    ShowOutcome(tournamentId, LoadingStateEnum::Fail);
}

void JoinSetScoreHandler::ShowOutcome(int tournamentId, LoadingStateEnum outcome) {
  if (std::to_string(tournamentId) != _tournamentId) return;
  UpdateLoadingState(outcome);
  UpdateState();
}

TournamentStatusData* JoinSetScoreHandler::Status(const std::string& id) const {
  return _tournamentStatusDataController ? _tournamentStatusDataController->GetTournamnetState(id) : nullptr;
}

}  // namespace DravikEngine
