/*
 * Each frame brings the board's views into line with the match: a card without a view gets one,
 * and a view whose card has left the board is killed. The first frame that finds the match over
 * also starts EndGame, a coroutine that paces the ending by waits while the frames go on.
 */
#include "board/game_board.h"

#include "audio/audio_tool.h"
#include "board/board_card.h"
#include "board/shown_match.h"
#include "engine/view/screen.h"
#include "fx/fx_tool.h"
#include "hud/end_game_panel.h"
#include "hud/player_ui.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::Client {
namespace {

constexpr double kLastBlowSeconds = 1;
constexpr double kResultSeconds = 2;
constexpr float kEndMusicVolume = 0.4f;

const std::string& ResultEffect(const AssetData& assets, bool win, bool tied) {
  if (win) return assets.win_fx;
  return tied && !assets.tied_fx.empty() ? assets.tied_fx : assets.lose_fx;
}

}  // namespace

// std::fmod keeps the sign, so -90 stays -90 and becomes 270 after the addition; the outer call
// turns 360 back into 0.
float GameBoard::GetAngles() const { return std::fmod(std::fmod(Rotation(), 360.0f) + 360, 360.0f); }
Vec2 GameBoard::RaycastMouseBoard() const { return GameCamera::Get()->MouseToRay(Pointer::Position()); }

void GameBoard::OnFrame() {
  const Game* game = ReadyGame();
  if (!game) return;
  SpawnNewCards(*game);
  RetireCards(*game);

  // The flag is set only once the match has ended, and lets EndGame start a single time. No active
  // player then counts as a tie.
  if (game->HasEnded() && !std::exchange(game_ended, true)) {
    const Player* winner = game->GetActivePlayer();
    Start(EndGame(game->current_player, winner && winner->player_id == ShownSeat(), !winner));
  }
}

void GameBoard::SpawnNewCards(const Game& game) {
  for (const Player& player : game.players) {
    for (Card* card : player.cards_board) {
      if (BoardCard::Get(card->uid)) continue;
      card_prefab.Instantiate(*this)->SetCard(*card);
      onCardSpawned(card);
    }
  }
}

// A view whose damage is still delayed is passed over and looked at again in the next frame, so it
// outlives its card until then.
void GameBoard::RetireCards(const Game& game) {
  const std::vector<BoardCard*> views = BoardCard::GetAll();
  for (auto last = views.rbegin(); last != views.rend(); ++last) {
    BoardCard& view = **last;
    if (game.GetBoardCard(view.GetCardUID()) || view.IsDead() || view.IsDamageDelayed()) continue;
    view.Kill();
    onCardKilled(view.GetCard());
  }
}

Task<> GameBoard::EndGame(int winner, bool win, bool tied) {
  AudioTool::Get()->FadeOutMusic("music");
  co_await WaitSeconds(kLastBlowSeconds);

  // In a tie win is false, so nobody's panel is killed, yet the defeat sound and music play.
  if (UI::PlayerUI* loser = tied ? nullptr : UI::PlayerUI::Get(win)) loser->Kill();
  const AssetData& assets = *AssetData::Get();
  FX::FXTool::Spawn(ResultEffect(assets, win, tied), Vec2());
  AudioTool::Get()->PlaySFX("ending_sfx", win ? assets.win_audio : assets.defeat_audio);
  AudioTool::Get()->PlayMusic("music", win ? assets.win_music : assets.defeat_music, kEndMusicVolume, false);
  co_await WaitSeconds(kResultSeconds);

  UI::EndGamePanel::Get()->ShowEnd(winner);
}

// Screen points count y downwards, hence the subtraction: on a screen 800 high, y = 600 gives
// 0.25.
Vec2 GameCamera::MouseToPercent(Vec2 screen) const {
  const Vec2 size = Screen::Size();
  return {screen.x / size.x, 1 - screen.y / size.y};
}

}  // namespace DravikEngine::Client
