#include "platform/leaderboard_panel_view.h"

#include "base/text.h"
#include "platform/mini_game.h"

namespace DravikEngine {
namespace {

using API_Service::HttpRequestAction;
using API_Service::MiniGame::MiniGame;
using API_Service::MiniGame::Profile::GetMe;
using API_Service::MiniGame::Records::Prize;
using API_Service::MiniGame::Wallet::GetWallet;

// "10% USDT  + 5 ZKT  "
std::string PrizeText(const std::vector<Prize>& prizes) {
  std::string text;
  for (const Prize& prize : prizes) {
    if (prize.amount == 0) continue;
    const std::string part =
        fmt::format("{}{}{}", prize.amount, prize.type == "percent" ? "% " : " ", Text::ToUpper(prize.coin));
    Log::Info("{}", part);
    text += (text.empty() ? "" : "+ ") + part + "  ";
  }
  return text;
}

}  // namespace

void LeaderBoardRandData::Setup(const std::string& userName, const std::string& score) {
  if (!_root) return Log::Info("Root is null");
  _root->SetActive(!userName.empty());
  _userName->SetText(userName);
  _userScore->SetText(score);
}

void PrizeRank::Setup(const std::string& rank, const std::string& prize, const std::string& type) {
  _rank->SetText(rank);
  _prize->SetText(prize);
  _type->SetText(type);
}

void LeaderBoardPanelView::ClearUI() {
  requests_.reset();
  Loading->SetActive(true);
  for (LeaderBoardRandData* row : laderboardData) row->Hide();
  // It was the player's rank in another tournament.
  _profileRank->SetText("");
}

void LeaderBoardPanelView::UpdateUI(const TournamentCardData& data, Rows leaderBoardtop3,
                                    const GetLeaderBoards::LeaderBoardData& LeaderBoardData,
                                    TournamentStatusDataController* tournamnetstatusDataController) {
  handler->_setScore->onClick.Clear();
  handler->_setScore->onClick.Subscribe(*this, SetScore);
  handler->_join->onClick.Clear();
  handler->_join->onClick.Subscribe(*this, Join);

  _title->SetText(data.Name);
  ShowPrizes(data.rewardsRoot);
  _TournamentName->SetText(data.Name);
  _TournamentAvailableTill->SetText(data.finish_time);
  _TournamentPrice->SetText(fmt::format("{0} USDT + {1} ZKT", data.entry_priceUSDT, data.entry_priceZKT));
  _TournamentDescription->SetText(data.description);
  _profileScore2->SetText(data._lastId);
  _profileUSDT->SetText("0");
  _profileZkt->SetText("0");

  FetchProfile(requests_.emplace());
  FetchWallet(*requests_);

  handler->SetJoinState(tournamnetstatusDataController, data.TournamentId);
  FillLeaderBoardData(leaderBoardtop3, LeaderBoardData);
  Loading->SetActive(false);
}

void LeaderBoardPanelView::ShowPrizes(const API_Service::MiniGame::Records::Prizes& prizes) {
  const std::array ranks{&prizes.rank_1, &prizes.rank_2, &prizes.rank_3};
  for (int i = 0; i < std::min<int>(ranks.size(), ranksObjects.size()); ++i)
    ranksObjects[i]->SetText(PrizeText(*ranks[i]));
}

void LeaderBoardPanelView::FillLeaderBoardData(Rows leaderBoardtop3,
                                               const GetLeaderBoards::LeaderBoardData& LeaderBoardData) {
  LeaderBoadIsNull->SetActive(leaderBoardtop3.empty());
  _leaderBoardData = LeaderBoardData;
  for (int i = 0; i < laderboardData.size(); ++i) {
    if (i < std::ssize(leaderBoardtop3)) {
      laderboardData[i]->Setup(leaderBoardtop3[i].user.name, std::to_string(leaderBoardtop3[i].score));
    } else {
      laderboardData[i]->Hide();
    }
  }
}

void LeaderBoardPanelView::FetchProfile(const Owner& owner) {
  HttpRequestAction<GetMe::GetMeData> actions;
  actions.OnFinishedSuccess.Subscribe(owner, [this](const HttpRequest&, const GetMe::GetMeData& me) {
    _profileName->SetText(me.result.name);
    for (const GetLeaderBoards::Result& row : _leaderBoardData.result) {
      if (row.user_id != me.result.id) continue;
      _profileRank->SetText(row.rank);
      _profileScore2->SetText(row.score);
    }
  });
  actions.OnError.Subscribe([](const HttpRequest&) { Log::Info("Error on Login"); });
  MiniGame::GetMe(std::move(actions));
}

void LeaderBoardPanelView::FetchWallet(const Owner& owner) {
  HttpRequestAction<GetWallet::WalletDetails> actions;
  actions.OnFinishedSuccess.Subscribe(owner, [this](const HttpRequest& request, const auto&) {
    const GetWallet::WalletDetails wallet = GetWallet::GetWalletDetails(request.Response()->body);
    _profileUSDT->SetText(wallet.UsdtValue);
    _profileZkt->SetText(wallet.ZktValue);
  });
  MiniGame::GetWallet(std::move(actions));
}

}  // namespace DravikEngine
