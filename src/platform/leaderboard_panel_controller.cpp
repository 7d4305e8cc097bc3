#include "platform/leaderboard_panel_controller.h"

#include "platform/mini_game.h"
#include "platform/minigame_controller.h"

namespace DravikEngine {
namespace {

using API_Service::MiniGame::MiniGame;
using API_Service::MiniGame::Tournaments::GetLeaderBoards;

constexpr std::size_t kTopRows = 3;

}  // namespace

void LeaderBoardPanelController::SetData(const TournamentCardData& data, int leaderboardId, bool show,
                                         TournamentStatusDataController* tournamentStatusDataController) {
  _tournamentStatusDataController = tournamentStatusDataController;
  _boardPanelView->Join = [this] { Join(); };
  _boardPanelView->SetScore = [this] { SetScore(); };
  _boardPanelView->ClearUI();
  SetActive(show);
  _Tournamentdata = data;

  API_Service::HttpRequestAction<GetLeaderBoards::LeaderBoardData> actions;
  actions.OnFinishedSuccess.Subscribe(request_.emplace(), [this](const HttpRequest&, const auto& reply) {
    const auto top = std::span(reply.result).first(std::min(kTopRows, reply.result.size()));
    _boardPanelView->UpdateUI(_Tournamentdata, top, reply, _tournamentStatusDataController);
  });
  MiniGame::GetLeaderBoards(leaderboardId, std::move(actions));
}

void LeaderBoardPanelController::Join() {
  _boardPanelView->handler->Join(_Tournamentdata.Id(), MinigameController::JoinCallbacks());
}

void LeaderBoardPanelController::SetScore() {
  JoinSetScoreHandler::ScoreActions callbacks;
  callbacks.OnFinishedSuccess.Subscribe(*this, [](const auto&...) {
    if (MinigameController::Instance) MinigameController::Instance->SetMinigameUI(false);
  });
  _boardPanelView->handler->SetScore(_Tournamentdata.Id(), _Tournamentdata._userId, std::move(callbacks));
}

}  // namespace DravikEngine
