/*
 * Fills one tournament's card and turns its buttons into actions. Setup shows the data and keeps a
 * copy in DetailData, which the join, score and select actions read later, so it must run before
 * them. Joining and score-setting are passed on to the view's handler.
 */
#include "platform/tournament_card.h"

#include "base/text.h"
#include "platform/minigame_controller.h"

namespace DravikEngine {

// A TournamentId that is not a number gives 0.
int TournamentCardData::Id() const { return Text::Parse(TournamentId).value_or(0); }

void TournamnetDetailsView::UpdateUI(const TournamentCardData& TournamnetData,
                                     TournamentStatusDataController* tournamentStatusDataController) {
  _title->SetText(TournamnetData.Name);
  _description->SetText(TournamnetData.description);
  _USDTprice->SetText(fmt::format("USDT\r\n<color=yellow>{0}</color>", TournamnetData.entry_priceUSDT));
  _ZKTprice->SetText(fmt::format("ZKT\r\n<color=yellow>{0}</color>", TournamnetData.entry_priceZKT));
  handler->SetJoinState(tournamentStatusDataController, TournamnetData.TournamentId);
}

void TournamentDataController::Setup(const Data& TournamnetData,
                                     TournamentStatusDataController* tournamentStatusDataController) {
  _view->UpdateUI(TournamnetData, tournamentStatusDataController);
  DetailData = TournamnetData;
  // Setup may run again on the same card. Without the clearing, one click would then call
  // SelectAction once for every Setup so far.
  _view->_SelectButton->onClick.Clear();
  // Reads DetailData at the moment of the click, not the parameter, which may be gone by then.
  _view->_SelectButton->onClick.Subscribe(*this, [this] { DetailData.SelectAction(""); });
}

void TournamentDataController::JoinTournament() {
  _view->handler->Join(DetailData.Id(), MinigameController::JoinCallbacks());
}

void TournamentDataController::SetScore() { _view->handler->SetScore(DetailData.Id(), DetailData._userId, {}); }

}  // namespace DravikEngine
