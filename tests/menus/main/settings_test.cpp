// The settings dialog of the main menu, by pointer.
#include <gtest/gtest.h>

#include "audio/audio_tool.h"
#include "engine/io/key_value_store.h"
#include "engine/view/screen.h"
#include "support/menu/menu_fixture.h"

namespace DravikEngine::UI {
namespace {

class SettingsTest : public Testing::MenuTest {
 protected:
  SettingsTest() {
    SignInLocally("ann");
    OpenMenu();
  }

  void Open() {
    Click("settings_button");
    Settle();
  }
};

TEST_F(SettingsTest, AVolumeIsShownAtOnceAndAppliedAndStoredWhenLetGo) {
  Open();
  EXPECT_EQ(TextOf("music_row/value"), "100");
  EXPECT_EQ(TextOf("resolution_row/value"),
            fmt::format("{}x{} {}Hz", Screen::CurrentResolution().width, Screen::CurrentResolution().height,
                        Screen::CurrentResolution().refresh_rate));

  // Pressing the middle of the slider moves the shown value from 100 to 50 at once, while the
  // volume itself stays at 1 until the button is released.
  MoveTo(CentreOf("music_row/drag"));
  Press();
  Frames(2);
  EXPECT_EQ(TextOf("music_row/value"), "50");
  EXPECT_FLOAT_EQ(AudioTool::Get()->GetMusicVolume(), 1);
  Release();
  Frames(2);
  EXPECT_FLOAT_EQ(AudioTool::Get()->GetMusicVolume(), 0.5f);
  // The fallback is 1, so a value that was never stored would fail here.
  EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("audio_music_volume", 1), 0.5f);
  EXPECT_FLOAT_EQ(AudioTool::Get()->GetMasterVolume(), 1) << "the others stay as they were";
  Screenshot("settings");
  Click("settings_ok");
  Settle();
  EXPECT_FALSE(IsShown("settings_ok"));
}

TEST_F(SettingsTest, TheChosenQualityHoldsAfterARestart) {
  Open();
  EXPECT_EQ(TextOf("quality_row/value"), "High");
  MoveTo(CentreOf("quality_row/drag"));
  Press();
  // A press in the middle of the slider picks level 1, shown as "Medium".
  Release();
  Frames(2);
  EXPECT_EQ(Quality::Level(), 1);

  // What is left of a run is its data folder, and a start is at the highest level until it reads the choice.
  KeyValueStore::Close();
  // The highest level is set first, so that the 1 expected below can only come from the stored
  // choice and not from a level that was never changed.
  Quality::SetLevel(std::ssize(Quality::Names()) - 1);
  Quality::Restore();
  EXPECT_EQ(Quality::Level(), 1);
  Click("settings_ok");
  Settle();
  Open();
  EXPECT_EQ(TextOf("quality_row/value"), "Medium");
}

TEST_F(SettingsTest, OpeningItChangesNothing) {
  const Resolution size = Screen::CurrentResolution();
  const bool full_screen = Screen::IsFullScreen();
  const int quality = Quality::Level();
  // The second round would show a setting that the first OK had stored or applied differently from
  // what was in force.
  for (int i = 0; i < 2; ++i) {
    Open();
    Click("settings_ok");
    Settle();
  }
  EXPECT_EQ(Screen::CurrentResolution().width, size.width);
  EXPECT_EQ(Screen::CurrentResolution().height, size.height);
  EXPECT_EQ(Screen::IsFullScreen(), full_screen);
  EXPECT_EQ(Quality::Level(), quality);
  EXPECT_FLOAT_EQ(AudioTool::Get()->GetMusicVolume(), 1);
}

}  // namespace
}  // namespace DravikEngine::UI
