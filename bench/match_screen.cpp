// The match screen with full boards and hands, on the in-app server.
#include <benchmark/benchmark.h>

#include <QQuickWindow>

#include "client/game_client.h"
#include "engine/io/data_folder.h"
#include "engine/runtime/loop.h"
#include "engine/view/offscreen.h"
#include "engine/view/stage.h"
#include "match/data/data_loader.h"
#include "screen_application.h"
#include "server/game_server.h"
#include "server/local/server_manager_local.h"

namespace DravikEngine::Bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 120;
constexpr float kForEver = 1e9f;
// At 120 steps a second, ten seconds of the loop's time.
constexpr int kMostFramesToStart = 1200;
// Long enough for the effects of the cards' arrival to end.
constexpr int kFramesToSettle = 720;

// Starts a match through the scene, then writes full boards and hands straight into the server's
// game and lets the screen catch up.
class FullTable {
 public:
  FullTable() {
    loop_.LoadScene("Game");
    Step();
    // This data is shared beyond the table, so the destructor loads it afresh.
    DataLoader::data.aiDelayInGame = {kForEver, kForEver};
    for (int i = 0; i < kMostFramesToStart && !HasStarted(); ++i) Step();
    if (!HasStarted()) throw std::runtime_error("the match did not start");

    Server::GameServer& server = *loop_.Find<Server::ServerManagerLocal>()->GetGame();
    Game& game = server.GetGameData();
    for (Player& player : game.players) Fill(player);
    game.current_player = 0;
    // The benchmarks step through many seconds of match time: 5000 frames at 1/120 are about 42.
    // The turn must not run out in them.
    game.turn_timer = kForEver;
    // The cards were placed without playing them, so the ongoing effects are worked out here,
    // before the refresh sends the result out.
    Gameplay::GameLogic(&game).UpdateOngoing();
    server.RefreshAll();
    for (int i = 0; i < kFramesToSettle; ++i) Step();
  }

  ~FullTable() { DataLoader::LoadData(); }

  // All that comes before drawing: the components, QML's animations and bindings, and the layout of texts.
  void Step() {
    // The step is fixed, so each frame advances the match equally however long it takes to
    // compute.
    loop_.Step(kFrameSeconds);
    window.Polish();
  }

  OffscreenWindow window{{1920, 1080}};

 private:
  static bool HasStarted() {
    // This is the client's game, null until it has one, and not the server's.
    const Game* game = Client::GameClient::Get()->GetGameData();
    return game && game->phase == GamePhase::Main;
  }

  static void Fill(Player& player) {
    const auto make = [&](const char* id) {
      return Card::Create(CardData::Get(id), VariantData::GetDefault(), &player);
    };
    for (const char* id : {"moss_tortoise", "magma_ram", "pack_mother", "belfry_bat", "grim_lancer"}) {
      Card* card = player.cards_board.emplace_back(make(id));
      // The size already counts the new card: on an empty board x runs from 1 to 5, and the cards
      // at 2 and 4 are exhausted.
      card->slot = Slot(static_cast<int>(player.cards_board.size()), 1, player.player_id);
      card->exhausted = card->slot.x % 2 == 0;
    }
    while (std::ssize(player.cards_hand) < GameplayData::Get()->cards_max) player.cards_hand.push_back(make("kaldrax"));
    player.mana = player.mana_max = GameplayData::Get()->mana_max;
  }

  Loop loop_;
  // Declared after the window it is given, so it is destroyed before it.
  Stage stage_{window.Window()};
};

void MatchFrame(benchmark::State& state) {
  // Qt needs its application before any window, so this comes before the table and outlives it.
  const ScreenApplication application(/*own_data_folder=*/true);
  FullTable table;
  for (auto _ : state) table.Step();
}
BENCHMARK(MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// With the drawing, and reading the picture back. It needs a display.
void MatchFrameDrawn(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("there is no display");
  const ScreenApplication application(/*own_data_folder=*/true);
  FullTable table;
  // The first drawing stays out of the times, with whatever it sets up once.
  table.window.Draw();
  for (auto _ : state) {
    table.Step();
    benchmark::DoNotOptimize(table.window.Draw());
  }
  // The rate divides by wall-clock time, as UseRealTime asks: 200 frames in 2 seconds give 100.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MatchFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace
}  // namespace DravikEngine::Bench
