/*
 * Fetches the users, keeps those who rank, and fills a list of reusable rows plus one row for the
 * signed-in player. Show leads to RefreshPanel, which clears the old rows and, with a web account,
 * starts LoadList; its answer goes to ShowUsers. Rows outlive a refresh, so they are hidden first
 * and only those with a user come back.
 */
#include "menus/leaderboard_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/numbers.h"

namespace DravikEngine::UI {
namespace {

constexpr int kMaxLines = 100;
constexpr int kPlayerPermission = 1;

}  // namespace

std::string WinRateText(const UserData& user) {
  // 2 wins in 3 matches give 66.67, shown as "67%". Without matches the result is "0%", and
  // nothing is divided by zero.
  return std::to_string(user.matches > 0 ? RoundToInt(user.victories * 100.0f / user.matches) : 0) + "%";
}

void RankLine::SetLine(const UserData& udata, int rank, bool highlighted) {
  username = udata.username;
  ranking->SetText(rank);
  player->SetText(udata.username);
  elo_txt->SetText(udata.elo);
  winrate_txt->SetText(WinRateText(udata));
  highlight->SetActive(highlighted);
  SetActive(true);
}

void LeaderboardPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  LeaderboardInfo->SetActive(false);
}

void LeaderboardPanel::Show(bool instant) {
  // It redraws when it is activated, and must do so after a top-up too, when this panel was never away.
  LeaderboardInfo->SetActive(false);
  UIPanel::Show(instant);
  RefreshPanel();
  LeaderboardInfo->SetActive(Authenticator::IsApi());
}

void LeaderboardPanel::InitLines(int nlines) {
  while (std::ssize(lines) < nlines) lines.push_back(line_template.Instantiate(*content));
}

void LeaderboardPanel::RefreshPanel() {
  my_line->Hide();
  for (RankLine* line : lines) line->Hide();
  scrollRect->ScrollToTop();
  set_count(0);
  test_text->SetActive(!Authenticator::IsApi());
  _loading->SetActive(Authenticator::IsApi());
  // An earlier load still waiting for its answer must not fill the rows as well.
  refresh_.Stop();
  if (Authenticator::IsApi()) refresh_ = Start(LoadList());
}

Task<> LeaderboardPanel::LoadList() {
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/users"));
  set_failed(!response.success);
  const UserDataPtr own = ApiClient::Get()->UserData();
  ShowUsers(ApiTool::JsonToArray<UserData>(response.data), own ? own->username : "");
  _loading->SetActive(false);
}

void LeaderboardPanel::ShowUsers(std::vector<UserData> users, const std::string& own_name) {
  std::erase_if(users,
                [](const UserData& user) { return user.permission_level != kPlayerPermission || user.matches == 0; });
  std::ranges::stable_sort(users, std::greater(), &UserData::elo);
  // This caps only the list: the loop below still walks past row 100 to find the player's own
  // entry.
  set_count(std::min<int>(users.size(), kMaxLines));
  InitLines(count);

  int shared_rank = 0;
  for (int position = 0; position < std::ssize(users); ++position) {
    const UserData& user = users[position];
    const bool own = !own_name.empty() && user.username == own_name;
    // Equal ratings share the first one's rank: 1500, 1400, 1400, 1300 are listed as 1, 2, 2, 4.
    if (user.elo != users[shared_rank].elo) shared_rank = position;
    if (own) my_line->SetLine(user, position + 1, true);
    if (position < count) lines[position]->SetLine(user, shared_rank + 1, own);
  }
}

}  // namespace DravikEngine::UI
