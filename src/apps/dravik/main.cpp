// The game, and the operator's scenes.

#include "base/log.h"
#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/driver.h"
#include "engine/io/program.h"
#include "engine/view/game_window.h"
#include "engine/view/stage.h"
#include "match/data/data_loader.h"

namespace DravikEngine {
namespace {

int Play(const CommandLine& line) {
  // Declared before the loop and the stage, so it is destroyed after both: the stage holds on to
  // nothing that outlives its window.
  GameWindow window("Dravik");
  QuitOnSignals();
  Application::launch_url = line.Operand();

  DataLoader::LoadData();

  Loop loop;
  Stage stage(window.Window());
  // Subscribed before either LoadScene below, so that the first scene is logged too.
  loop.onSceneLoaded.Subscribe([](const std::string& scene) { Log::Info("Scene {}", scene); });
  if (const auto scene = line.Value("--scene")) {
    // Checked before anything is loaded or shown: an unknown name leaves Play with an error that
    // lists the names there are.
    if (!loop.HasScene(*scene)) {
      throw std::runtime_error("--scene: '" + *scene + "' is not one of " + Text::Join(loop.SceneNames(), ", "));
    }
    loop.LoadScene(*scene);
  } else {
    loop.LoadScene(0);
  }
  window.Show();
  return RunLoop(loop);
}

}  // namespace
}  // namespace DravikEngine

int main(int argc, char** argv) {
  return DravikEngine::RunProgram({.name = "dravik",
                                   .summary = "Dravik, the collectible card game.",
                                   .flags = {{"--scene", "NAME", "start in that scene"}},
                                   .operand = "URL"},
                                  argc, argv, DravikEngine::Play);
}
