// The active players by rating, and the player's own position. It needs the web account.
#pragma once

#include "accounts/user_data.h"
#include "ui/ui_panel.h"

namespace DravikEngine::UI {

// "67%"
std::string WinRateText(const UserData& user);

class RankLine : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, ranking)
  DRAVIK_LINK(Label, player)
  DRAVIK_LINK(Label, elo_txt)
  DRAVIK_LINK(Label, winrate_txt)
  // Marks the player's own row.
  DRAVIK_LINK(Node, highlight)

  void SetLine(const UserData& udata, int rank, bool highlighted);
  void Hide() { SetActive(false); }
  const std::string& GetUsername() const { return username; }
  Q_INVOKABLE void OnClick() { onClick(username); }

  Event<const std::string&> onClick;

 private:
  void OnCreate() override { highlight->SetActive(false); }

  std::string username;
};

class LeaderboardPanel : public UIPanel, public Singleton<LeaderboardPanel> {
  Q_OBJECT

 public:
  DRAVIK_LINK(Node, content)
  DRAVIK_TEMPLATE(RankLine, line_template)
  DRAVIK_LINK(RankLine, my_line)
  // From one row to the next.
  DRAVIK_VALUE(float, line_spacing, 80)
  DRAVIK_LINK(Label, test_text)
  DRAVIK_LINK(Node, _loading)
  DRAVIK_LINK_AS(Node, LeaderboardInfo, leaderboard_info)
  DRAVIK_LINK(ScrollList, scrollRect)
  // For looks: whether the last load failed, and how many rows are shown.
  DRAVIK_VALUE(bool, failed, false)
  DRAVIK_VALUE(int, count, 0)

  void Show(bool instant = false) override;
  Q_INVOKABLE void RefreshPanel();
  Q_INVOKABLE void OnClickBack() { Hide(); }

 private:
  void OnCreate() override;

  Task<> LoadList();
  void ShowUsers(std::vector<UserData> users, const std::string& own_name);
  // Rows are made when they are first needed, and kept.
  void InitLines(int nlines);

  std::vector<RankLine*> lines;
  Routine refresh_;
};

}  // namespace DravikEngine::UI
