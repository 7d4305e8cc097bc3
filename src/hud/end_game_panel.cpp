/*
 * Fills the closing panel from the match data and handles what follows a result. ShowEnd writes
 * names, avatars, verdict and stored challenge prizes, then clears the matchmaking result and
 * reports a solo match. Coins and experience come separately through LoadRewards, which may wait
 * for the network or the reward manager. The scene follows that through `reward_loaded` and the
 * two targets.
 */
#include "hud/end_game_panel.h"

#include <QLocale>

#include "accounts/api_client.h"
#include "base/log.h"
#include "hud/game_ui.h"
#include "hud/reward_manager.h"
#include "hud/seats.h"
#include "match/ai/ai_config.h"
#include "match/data/content_data.h"
#include "net/matchmaking_messages.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;

constexpr int kSignificantDigits = 15;

std::string Amount(int amount) { return std::to_string(amount); }

std::string Amount(double amount) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(amount, 'G', kSignificantDigits).toStdString();
}

// An amount of zero or less gets no line. With 50 xp, 12 elo and nothing else, the text is "50 XP"
// and "12 ELO" on two lines.
std::string PrizeLines(const auto& prize) {
  const auto line = [](auto amount, const char* unit) { return amount > 0 ? Amount(amount) + unit : ""; };
  return line(prize.xp, " XP\r\n") + line(prize.qxl, " QXL\r\n") + line(prize.elo, " ELO\r\n") +
         line(prize.zkt, " ZKT\r\n") + line(prize.usdt, " USDT\r\n");
}

// An unknown id leaves the picture as it was.
void ShowAvatar(Picture& picture, const std::string& id) {
  if (const AvatarData* data = AvatarData::Get(id)) picture.SetSource(data->avatar);
}

}  // namespace

void EndGamePanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void EndGamePanel::OnBegin() {
  coins_text->SetText("");
  xp_text->SetText("");
}

// RefreshPanel uses the local player without a test of its own, so the check for null here has to
// come first.
void EndGamePanel::ShowEnd(int winner) {
  const Player* player = MatchClient().GetPlayer();
  if (!player) return;
  set_reward_loaded(false);
  RefreshPanel(winner);
  Show();
  MatchmakingResult::ClearStoreData(player->username);
  ReportSoloResult(winner);
}

void EndGamePanel::RefreshPanel(int winner) {
  const Player* champion = MatchClient().GetGameData()->GetPlayer(winner);
  const Player* me = MatchClient().GetPlayer();
  player_name->SetText(me->username);
  ShowAvatar(*player_avatar, me->avatar);
  if (const Player* other = MatchClient().GetOpponentPlayer()) {
    other_name->SetText(ShownName(*other));
    ShowAvatar(*other_avatar, other->avatar);
    // Comes after the player's own avatar so that it replaces it.
    if (HasDrawnIdentity(*other)) ShowAvatar(*other_avatar, AI::AIConfig::avatar);
  }

  // A seat without a player, as in a tie, leaves `champion` null. `won` is then false, so a tie
  // also takes the loser's prizes below.
  const bool won = champion == me;
  winner_text->SetText(won ? "Victory" : champion ? "Defeat" : "Tie");
  winner_glow->SetPosition((won ? player_avatar : other_avatar)->Position());
  // In a tie the glow has been moved to the other avatar, but it is switched off.
  winner_glow->SetActive(champion);

  if (const std::optional<CachReward> reward = CachReward::LoadFromStore()) {
    coins_text->SetText(won ? GenerateWinnerPrize(reward->CurrentRewards)
                            : GenerateLooserPrize(reward->CurrentRewards));
  }
}

std::string EndGamePanel::GenerateWinnerPrize(const ChallengePrizes::Rewards& rewards) {
  return PrizeLines(rewards.winner);
}

std::string EndGamePanel::GenerateLooserPrize(const ChallengePrizes::Rewards& rewards) {
  return PrizeLines(rewards.looser);
}

void EndGamePanel::ReportSoloResult(int winner) {
  const GameSettings& settings = GameClient::game_settings;
  if (settings.game_type != GameType::Solo || settings.game_mode != GameMode::Casual) return;
  // The flag is set before the request starts, so a failed report is not sent again. GameUI also
  // calls this on quitting, and a result already reported here then stands. The static task runs
  // on ApiClient and holds no pointer to this panel.
  if (!std::exchange(reported_, true)) ApiClient::Get()->Start(AIp2pMatchComplete(winner));
}

Task<> EndGamePanel::AIp2pMatchComplete(int winner) {
  const Game* game = MatchClient().GetGameData();
  const Player* champion = game ? game->GetPlayer(winner) : nullptr;
  // Copied before the co_await, so the answer may arrive after the match data is gone.
  const CompleteMatchRequest result{GameClient::game_settings.game_uid, champion ? champion->username : ""};
  const WebResponse response =
      co_await ApiClient::Get()->SendPostRequest(ApiClient::Url("/matches/p2p/complete/client"), ToJson(result));
  Log::Info("AIp2pMatchComplete Completed! success={}  error={} winner is{}", Text::FromBool(response.success),
            response.error, result.winner);
}

Task<> EndGamePanel::LoadRewards() {
  const GameSettings& settings = GameClient::game_settings;
  if (settings.IsOnline()) {
    ApiClient& api = *ApiClient::Get();
    const WebResponse response = co_await api.SendGetRequest(ApiClient::Url("/matches/{}", settings.game_uid));
    if (!response.success) co_return;
    // Set before the entries are searched: a player who is not among them still ends the loading,
    // with the targets unchanged. A failed request returns earlier and leaves it false.
    set_reward_loaded(true);
    for (const MatchDataResponse& entry : response.GetData<MatchResponse>().udata) {
      // Names are compared without regard to case.
      if (Text::ToLower(entry.username) == Text::ToLower(api.Username()))
        ShowReward(entry.reward.coins, entry.reward.xp);
    }
  } else if (const LevelData* level = settings.GetLevel()) {
    // The back end may grant it after this panel has opened.
    co_await WaitUntil([] { return Client::RewardManager::Get()->IsRewardGained(); });
    ShowReward(level->reward_coins, level->reward_xp);
  }
}

void EndGamePanel::ShowReward(int coins, int xp) {
  set_reward_loaded(true);
  set_target_coins(coins);
  set_target_xp(xp);
}

void EndGamePanel::OnClickQuit() { GameUI::Get()->OnClickQuit(); }

}  // namespace DravikEngine::UI
