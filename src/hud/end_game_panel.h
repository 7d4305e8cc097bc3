// The panel that closes a match: its result, both players, and what was won.
#pragma once

#include "client/cach_reward.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

class EndGamePanel : public UIPanel, public Singleton<EndGamePanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, winner_text)
  // A sibling of the two avatars.
  DRAVIK_LINK(Node, winner_glow)
  DRAVIK_LINK(Label, player_name)
  DRAVIK_LINK(Label, other_name)
  DRAVIK_LINK(Picture, player_avatar)
  DRAVIK_LINK(Picture, other_avatar)
  // A challenge's prizes, a line each.
  DRAVIK_LINK(Label, coins_text)
  DRAVIK_LINK(Label, xp_text)
  // What RefreshRewards has found.
  DRAVIK_VALUE(bool, reward_loaded, false)
  DRAVIK_VALUE(int, target_coins, 0)
  DRAVIK_VALUE(int, target_xp, 0)

  // `winner` is a seat, or -1 for a tie.
  void ShowEnd(int winner);

  // Tells the account back end who won, if this is a casual match against the computer: no server does that for it.
  // Only the first call counts. The request outlives the scene.
  void ReportSoloResult(int winner);

  static std::string GenerateWinnerPrize(const ChallengePrizes::Rewards& rewards);
  static std::string GenerateLooserPrize(const ChallengePrizes::Rewards& rewards);

  // Looks up the coins and experience that an online match or an adventure has earned.
  Q_INVOKABLE void RefreshRewards() { Start(LoadRewards()); }
  Q_INVOKABLE void OnClickQuit();

 private:
  void OnCreate() override;
  void OnBegin() override;

  void RefreshPanel(int winner);
  Task<> LoadRewards();
  void ShowReward(int coins, int xp);
  static Task<> AIp2pMatchComplete(int winner);

  bool reported_ = false;
};

}  // namespace DravikEngine::UI
