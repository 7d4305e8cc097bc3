/*
 * Times the search for an opponent and ends it at a limit drawn afresh at each showing. Time
 * counts only while the panel is visible and the matchmaker is searching and connected. Past the
 * limit the panel runs the fallback given to SetAIPlay, or shows a notice if there is none, and
 * then stops the search.
 */
#include "menus/matchmaking_panel.h"

#include "match/data/gameplay_data.h"
#include "matchmaking/game_client_matchmaker.h"
#include "menus/join_code_panel.h"
#include "ui/notification_panel.h"

namespace DravikEngine::UI {

using Client::GameClientMatchmaker;

void MatchmakingPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void MatchmakingPanel::Show(bool instant) {
  UIPanel::Show(instant);
  if (players_txt) players_txt->SetText("");
  SearchingTime = 0;
  MaxSearchingTime = GameplayData::Get()->aiDelayForMatchMaking.Draw();
}

void MatchmakingPanel::OnFrame() {
  UIPanel::OnFrame();
  // The panel is still fading after a search has ended. That search must not reach its limit.
  const GameClientMatchmaker& matchmaker = *GameClientMatchmaker::Get();
  if (!IsVisible() || !matchmaker.IsMatchmaking()) return;

  text->SetText(matchmaker.IsConnected() ? "Finding Opponent..." : "Connecting to server...");
  const std::string& group = matchmaker.GetGroup();
  constexpr std::string_view prefix = JoinCodePanel::kGroupPrefix;
  // Only groups made from a join code carry the prefix; for others the label is emptied.
  code_txt->SetText(group.starts_with(prefix) ? group.substr(prefix.size()) : "");

  if (!matchmaker.IsConnected()) return;
  SearchingTime += Time::Delta();
  if (SearchingTime > MaxSearchingTime) OnTimeUp();
}

// The fallback gets the group stored by SetAIPlay, not the matchmaker's, so both must be set
// before each search.
void MatchmakingPanel::OnTimeUp() {
  if (MaxSerachingTimeReached) {
    MaxSerachingTimeReached(_groupName);
  } else {
    NotificationPanel::Get()->Show("No opponent was found in time.");
  }
  OnClickCancel();
}

void MatchmakingPanel::OnClickCancel() {
  GameClientMatchmaker::Get()->StopMatchmaking();
  Hide();
}

void MatchmakingPanel::SetCount(int players) {
  if (!players_txt) return;
  players_txt->SetText(std::to_string(players) + "/" + std::to_string(GameClientMatchmaker::Get()->GetNbPlayers()));
}

void MatchmakingPanel::SetAIPlay(Fallback fallback, std::string groupName) {
  MaxSerachingTimeReached = std::move(fallback);
  _groupName = std::move(groupName);
}

}  // namespace DravikEngine::UI
