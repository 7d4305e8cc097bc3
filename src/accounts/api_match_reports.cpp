// What the match server tells the account back end of its matches.
#include "accounts/api_client.h"
#include "base/log.h"
#include "engine/runtime/wait.h"
#include "match/model/game.h"

namespace DravikEngine {
namespace {

// A back end that is restarted, or cannot be reached for a while, still hears of every match.
constexpr double kReportRetrySeconds = 5;
constexpr double kReportPatienceSeconds = 3600;

bool IsReported(const Game& game) { return game.settings.game_type == GameType::Multiplayer; }

std::string NameAt(const Game& game, int seat) {
  const Player* player = game.GetPlayer(seat);
  return player ? player->username : "";
}

}  // namespace

void ApiClient::CreateMatch(const Game& game) {
  if (!IsReported(game)) return;
  const GameSettings& settings = game.settings;
  Start(
      ReportStart({game.game_uid, {NameAt(game, 0), NameAt(game, 1)}, settings.GetGameModeId(), settings.IsRanked()}));
}

void ApiClient::EndMatch(const Game& game, int winner_id) {
  if (IsReported(game)) Start(ReportEnd({game.game_uid, NameAt(game, winner_id)}));
}

Task<WebResponse> ApiClient::SendReport(std::string url, std::string json) {
  const double give_up = Time::Now() + kReportPatienceSeconds;
  for (;;) {
    WebResponse response = co_await Send(url, WebRequest::METHOD_POST, json, Turns::Priority::Low);
    const bool unanswered = response.status == 0 || response.status >= 500;
    if (!unanswered || Time::Now() > give_up) co_return response;
    Log::Warning("The account back end did not answer {}; trying again in {} s", url, kReportRetrySeconds);
    co_await WaitSeconds(kReportRetrySeconds);
  }
}

Task<> ApiClient::ReportStart(AddMatchRequest match) {
  starts_under_way_.insert(match.tid);
  const WebResponse response = co_await SendReport(Url("/matches/add"), ApiTool::ToJson(match));
  starts_under_way_.erase(match.tid);
  Log::Info("Match Started! {}", Text::FromBool(response.success));
}

Task<> ApiClient::ReportEnd(CompleteMatchRequest result) {
  // The result of a match that is given up at once could overtake its start, and be refused.
  while (starts_under_way_.contains(result.tid)) co_await NextFrame();
  const WebResponse response = co_await SendReport(Url("/matches/complete"), ApiTool::ToJson(result));
  Log::Info("Match Completed! {} winner is{}", Text::FromBool(response.success), result.winner);
}

}  // namespace DravikEngine
