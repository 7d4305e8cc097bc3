// The collection screen with every card of the shipped content owned and shown, on a local save with no server.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <QQuickItem>
#include <chrono>
#include <cmath>
#include <set>

#include "accounts/authenticator.h"
#include "base/text.h"
#include "collection/collection_panel.h"
#include "config/settings.h"
#include "engine/io/http.h"
#include "menus/main_menu.h"
#include "screen_application.h"
#include "startup/game_services.h"
#include "support/io/loopback.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine::Bench {
namespace {

using Clock = std::chrono::steady_clock;

// A filter change that has not shown its cards by then never will.
constexpr int kMostFrames = 120;
// About two screens a second.
constexpr double kScrollPerFrame = 32;
constexpr double kLayoutSlack = 0.5;

class CollectionScreen : public Testing::ScreenFixture {
 public:
  CollectionScreen() {
    // Nothing listens there: the counts of the cards for sale fail at once, as they do with no server.
    Settings::Overlay(fmt::format(R"({{"NetworkData": {{"auth_type": "LocalSave"}},
                                       "cards_for_sale_url": "http://127.0.0.1:{}/mythars-for-sale"}})",
                                  Testing::FreePort()));
    GameServices::Provide();
    loop.Await(Authenticator::Get()->Login("ann"));
    UserData& user = *loop.Await(Authenticator::Get()->LoadUserData());
    for (const CardData* card : CardData::GetAllDeckbuilding())
      user.cards.emplace_back(card, VariantData::GetDefault());
    user.AddReward("welcome");
    loop.Await(Authenticator::Get()->SaveUserData());

    LoadScene("Menu");
    if (!loop.RunUntil([] { return UI::MainMenu::Get() && UI::MainMenu::Get()->GetDeck; })) {
      throw std::runtime_error("the menu did not become ready");
    }
    Settle();
    Click("collection_tab");
    loop.RunFor(1.2);

    // The grid's cells are as many as the first levels in each variant, and more owned cards than that are cut off.
    const auto cells =
        std::ranges::count(CardData::GetAll(), 1, &CardData::CardLevel) * std::ssize(VariantData::GetAll());
    for (const UI::CollectionCard* cell : Panel().ShownCards()) everything.insert(cell->GetCard());
    if (std::ssize(everything) != cells) {
      throw std::runtime_error(fmt::format("the grid shows {} cards in its {} cells", everything.size(), cells));
    }
    for (const CardData* card : CardData::GetAllDeckbuilding()) {
      if (card->type == CardType::Spell && Text::Parse(card->mytharid)) spells.insert(card);
    }
    if (spells.empty() || std::ssize(spells) >= cells) throw std::runtime_error("there is no filter to try");
  }

  ~CollectionScreen() { Settings::Load(Testing::ShippedAssets()); }

  static UI::CollectionPanel& Panel() { return *UI::CollectionPanel::Get(); }

  // Those cards and no others, each cell shown and laid out in its place on the grid.
  static bool Shows(const std::set<const CardData*>& cards) {
    const std::vector<UI::CollectionCard*>& cells = Panel().ShownCards();
    if (cells.size() != cards.size()) return false;
    const GridLayout& grid = Panel().grid_content->GetGrid();
    const int columns = grid.Columns();
    const Vec2 spacing = grid.Spacing();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const QQuickItem& item = cells[i]->Item();
      if (!cards.contains(cells[i]->GetCard()) || !item.isVisible()) return false;
      const auto column = static_cast<double>(static_cast<int>(i) % columns);
      const auto row = static_cast<double>(static_cast<int>(i) / columns);
      if (std::abs(item.x() - column * (item.width() + spacing.x)) > kLayoutSlack ||
          std::abs(item.y() - row * (item.height() + spacing.y)) > kLayoutSlack) {
        return false;
      }
    }
    return true;
  }

  std::set<const CardData*> everything;
  std::set<const CardData*> spells;
};

// A click on the filter "Spell", on and off by turns, until the grid shows the new set. The time is the click's own
// work and that of the frame that shows the set, without drawing; `frames` counts the frames from the reply to the
// grid's request until then, and `reply_ms` the wait for that reply.
void CollectionFilter(benchmark::State& state) {
  const ScreenApplication application(/*own_data_folder=*/false);
  CollectionScreen screen;
  Toggle& toggle = *CollectionScreen::Panel().toggle_spell;
  double frames = 0, reply_seconds = 0;
  const auto seconds_since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    const bool on = !toggle.IsOn();
    const std::set<const CardData*>& wanted = on ? screen.spells : screen.everything;
    const auto start = Clock::now();
    toggle.SetOn(on);
    double work = seconds_since(start);
    while (HttpRequest::CountInFlight() > 0) screen.loop.poll_io();
    reply_seconds += seconds_since(start);
    // Each frame is laid out as drawing would, once its step has run. Only the one that shows the set is timed.
    int after_reply = 0;
    screen.loop.poll_io();
    for (bool shown = false; !shown;) {
      if (++after_reply > kMostFrames) throw std::runtime_error("the grid never showed the new set");
      const auto frame = Clock::now();
      screen.loop.StepFrame();
      screen.loop.poll_io();
      shown = CollectionScreen::Shows(wanted);
      if (shown) work += seconds_since(frame);
    }
    state.SetIterationTime(work);
    frames += after_reply;
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
  state.counters["reply_ms"] = reply_seconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(CollectionFilter)->Unit(benchmark::kMillisecond)->Iterations(200)->UseManualTime();

// Down the grid and up again, drawing each frame and reading the picture back. It needs a display.
void CollectionScroll(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("there is no display");
  const ScreenApplication application(/*own_data_folder=*/false);
  CollectionScreen screen;
  QQuickItem& list = CollectionScreen::Panel().scroll_rect->Item();
  const double end = list.property("contentHeight").toDouble() - list.height();
  if (end < list.height()) throw std::runtime_error(fmt::format("the grid is too short to scroll: {}", end));
  if (screen.Window().Draw().isNull()) throw std::runtime_error("nothing was drawn");
  double y = 0, step = kScrollPerFrame;
  for (auto _ : state) {
    if (y + step < 0 || y + step > end) step = -step;
    list.setProperty("contentY", y += step);
    screen.loop.StepFrame();
    benchmark::DoNotOptimize(screen.Window().Draw());
  }
  if (list.property("contentY").toDouble() != y) throw std::runtime_error("the grid did not follow the scroll");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CollectionScroll)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
}  // namespace DravikEngine::Bench
