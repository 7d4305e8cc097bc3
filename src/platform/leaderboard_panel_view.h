// A tournament's own page: its prizes, its three best players, and the player's rank, score and wallet.
#pragma once

#include <optional>
#include <span>

#include "platform/tournament_card.h"

namespace DravikEngine {

// One of the top rows.
class LeaderBoardRandData : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_OPTIONAL_LINK(Node, _root)
  DRAVIK_LINK(Picture, _icon)
  DRAVIK_LINK(Label, _userName)
  DRAVIK_LINK(Label, _userScore)

  // An empty name hides the row.
  void Setup(const std::string& userName, const std::string& score);
  void Hide() { Setup("", ""); }
};

class PrizeRank : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, _rank)
  DRAVIK_LINK(Label, _prize)
  DRAVIK_LINK(Label, _type)

  void Setup(const std::string& rank, const std::string& prize, const std::string& type);
};

class LeaderBoardPanelView : public Behaviour {
  Q_OBJECT

 public:
  using GetLeaderBoards = API_Service::MiniGame::Tournaments::GetLeaderBoards;
  using Rows = std::span<const GetLeaderBoards::Result>;

  DRAVIK_LINKS(LeaderBoardRandData, laderboardData)
  DRAVIK_LINK(Label, _title)
  DRAVIK_LINK(Label, _TournamentName)
  DRAVIK_LINK(Label, _TournamentAvailableTill)
  DRAVIK_LINK(Label, _TournamentPrice)
  DRAVIK_LINK(Label, _TournamentDescription)
  DRAVIK_LINK(Picture, _tournamentIcon)
  DRAVIK_LINK(JoinSetScoreHandler, handler)
  DRAVIK_LINKS(Label, ranksObjects)
  DRAVIK_LINK(Picture, _AvatarIcon)
  DRAVIK_LINK(Label, _profileName)
  DRAVIK_LINK(Label, _profileRank)
  DRAVIK_LINK(Label, _profileScore2)
  DRAVIK_LINK(Label, _profileUSDT)
  DRAVIK_LINK(Label, _profileZkt)
  DRAVIK_LINK(Button, _back)
  DRAVIK_LINK_AS(Node, Loading, loading)
  DRAVIK_LINK_AS(Node, LeaderBoadIsNull, leaderBoadIsNull)

  void ClearUI();
  void UpdateUI(const TournamentCardData& data, Rows leaderBoardtop3,
                const GetLeaderBoards::LeaderBoardData& LeaderBoardData,
                TournamentStatusDataController* tournamnetstatusDataController);

  // What its two buttons do.
  std::function<void()> SetScore;
  std::function<void()> Join;

 private:
  void ShowPrizes(const API_Service::MiniGame::Records::Prizes& prizes);
  void FillLeaderBoardData(Rows leaderBoardtop3, const GetLeaderBoards::LeaderBoardData& LeaderBoardData);
  void FetchProfile(const Owner& owner);
  void FetchWallet(const Owner& owner);

  GetLeaderBoards::LeaderBoardData _leaderBoardData;
  std::optional<Owner> requests_;  // Those for the tournament shown.
};

}  // namespace DravikEngine
