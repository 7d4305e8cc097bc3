/*
 * Shows the running tournaments of one game as cards and opens a leaderboard when one is picked.
 * Show empties the list and the status records and sends a request; its reply fills both again,
 * repeated names are dropped, and the number left decides which view is filled and shown. Opening
 * a leaderboard only hides that view, so BackToList can show it again without a new request.
 */
#include "platform/tournaments_controller.h"

#include <set>

#include "platform/mini_game.h"

namespace DravikEngine {

using API_Service::MiniGame::MiniGame;

// Cards placed in the view beforehand are filled first, and the rest are instantiated. With two
// static cards and three tournaments, the third gets a dynamic card.
void TournamnetView::CreateTournamentDetails(const std::vector<Data>& tournamnetList,
                                             TournamentStatusDataController* tournamentStatusDataController) {
  set_empty(tournamnetList.empty());
  // Must come before the loop: a dynamic card left from the last list would make the name check
  // skip its tournament, and the old data would stay on screen.
  ClearAllTournaments();
  for (int index = 0; const Data& data : tournamnetList) {
    if (index < _staticTournaments.size()) {
      _staticTournaments[index++]->Setup(data, tournamentStatusDataController);
    } else {
      CreateTournamentDetails(data, tournamentStatusDataController);
    }
  }
  _tournamentsRoot->ScrollToTop();
}

void TournamnetView::CreateTournamentDetails(const Data& data,
                                             TournamentStatusDataController* tournamentStatusDataController) {
  if (std::ranges::any_of(_DynamicTournaments, [&](const auto& card) { return card->DetailData.Name == data.Name; }))
    return;
  TournamentDataController* card = _tournamentDataControllerPrefab.Instantiate(_tournamentsRoot->Content());
  card->Setup(data, tournamentStatusDataController);
  _DynamicTournaments.emplace_back(card);
}

// Static cards are not destroyed, since later lists fill them again through Setup.
void TournamnetView::ClearAllTournaments() {
  for (const auto& card : _DynamicTournaments) card->Destroy();
  _DynamicTournaments.clear();
}

void TournamnetView::UpdateUI(const std::string& usdt, const std::string& zkt) {
  if (_Usdt) _Usdt->SetText("USDT:" + usdt);
  if (_Zkt) _Zkt->SetText("ZKT:" + zkt);
}

void TournamnetView::SetLoadingVisibility(bool show) {
  if (loading) loading->SetActive(show);
}

void TournamentsController::Show() {
  _loading->SetActive(true);
  _tournamentList.clear();
  _leaderbaordcontroller->SetActive(false);
  // Its cards are about to lose their status records, and the new list may need another view.
  if (_view) _view->SetActive(false);
  SetActive(true);
  tournamentData->ClearTournamentData();

  API_Service::HttpRequestAction<RunningTournamnets::RunningTournamnetsData> actions;
  // Replacing the owner drops the subscription of an earlier Show. Otherwise two replies could
  // both append their rows to the list and the status records.
  actions.OnBeforeFinishedSuccess.Subscribe(request_.emplace(), [this](const HttpRequest&, const auto& reply) {
    OnGetRunningTournament(reply);
    CreateTournamentDetails();
  });
  MiniGame::RunningTournamnets(std::move(actions));
}

void TournamentsController::BackToList() {
  _leaderbaordcontroller->SetActive(false);
  if (_view) _view->SetActive(true);
}

void TournamentsController::OnGetRunningTournament(const RunningTournamnets::RunningTournamnetsData& data) {
  for (const RunningTournamnets::Datum& row : data.result.data) {
    if (row.game_id != _gameId) continue;
    _tournamentList.push_back(CardData(row));
    tournamentData->AddTournament(
        {.TournamentId = std::to_string(row.id), .Name = row.name, .IsJoined = row.is_joined});
  }
}

// The row is taken by value because the price calculation works on it, and it has to run before
// the amounts are read. The action captures the name and id themselves, so it does not depend on
// list elements that are later replaced.
TournamentsController::Data TournamentsController::CardData(RunningTournamnets::Datum row) {
  row.CalculateEntry_priceData();
  return {.TournamentId = std::to_string(row.id),
          .Name = row.name,
          .description = row.description,
          .entry_price = row.entry_price,
          .IsJoined = row.is_joined,
          .entry_priceZKT = row.entry_priceData.zkt.amount,
          .entry_priceUSDT = row.entry_priceData.usdt.amount,
          ._userId = _userId,
          .finish_time = row.finish_time,
          .rewardsRoot = row.GetRewards(),
          .SelectAction = [this, name = row.name, id = row.id](const std::string&) { OpenLeaderboard(name, id); }};
}

void TournamentsController::CreateTournamentDetails() {
  // Runs before the count is taken: three rows of which two share a name need the view for two. An
  // empty list falls to the default view.
  _tournamentList = RemoveDuplicateTournamnetByName();
  _loading->SetActive(false);
  switch (_tournamentList.size()) {
    case 1: _view = _SingleTournamnet.get(); break;
    case 2: _view = _DoubleTournamnets.get(); break;
    default: _view = _Tournamnest.get();
  }
  _view->CreateTournamentDetails(_tournamentList, tournamentData);
  _view->SetActive(true);
}

// Keeps the first of each name in the order received, so A, B, A becomes A, B.
std::vector<TournamentsController::Data> TournamentsController::RemoveDuplicateTournamnetByName() const {
  std::set<std::string> seen;
  std::vector<Data> unique;
  for (const Data& data : _tournamentList) {
    if (seen.insert(data.Name).second) unique.push_back(data);
  }
  return unique;
}

void TournamentsController::OpenLeaderboard(const std::string& name, int id) {
  Log::Info("SelectAction");
  const auto data = std::ranges::find(_tournamentList, name, &Data::Name);
  // Show may have emptied the list since the card was made. When a match is found, a view has
  // already been chosen.
  if (data == _tournamentList.end()) return;
  _leaderbaordcontroller->SetData(*data, id, true, tournamentData);
  _view->SetActive(false);
}

}  // namespace DravikEngine
