/*
 * Exercises the audio tool on the screen fixture's loop: which request wins a busy channel, how
 * music carries on or fades between scenes, and which volumes outlive the tool. The tests go
 * through the tool's singleton and look straight into its channel maps, so a change in how
 * channels are stored shows up here. Time passes only when a test runs the loop.
 */
#include "audio/audio_tool.h"

#include "engine/io/key_value_store.h"
#include "support/screen/screen_fixture.h"

namespace DravikEngine {
namespace {

constexpr char kWarning[] = "sound/warning.ogg";
constexpr char kClick[] = "sound/click.ogg";
constexpr char kMusic[] = "sound/win_music.ogg";

class AudioToolTest : public Testing::ScreenTest {
 protected:
  AudioTool& Audio() { return *AudioTool::Get(); }
};

TEST_F(AudioToolTest, OnlyPriorityTakesABusyChannel) {
  Audio().PlaySFX("warning", kWarning, 0.7f, false);
  // The reference is kept across later calls, so the map entry has to stay in place when its clip
  // changes.
  const AudioSource& channel = Audio().channels_sfx.at("warning");
  Audio().PlaySFX("warning", kClick, 0.7f, false);
  EXPECT_EQ(channel.Clip(), kWarning);
  Audio().PlaySFX("warning", kClick);
  EXPECT_EQ(channel.Clip(), kClick);
  // Two seconds let the click end; after that even a request without priority gets the channel.
  loop.RunFor(2);
  Audio().PlaySFX("warning", kWarning, 0.7f, false);
  EXPECT_EQ(channel.Clip(), kWarning);
}

TEST_F(AudioToolTest, TheSameMusicIsNotRestarted) {
  const double length = Media::ClipSeconds(kMusic);
  Audio().PlayMusic("music", kMusic, 0.4f, false);
  // Stops 0.2 s before the end. The next 0.4 s pass the original end by 0.2 s, so a restarted clip
  // would still be playing.
  loop.RunFor(length - 0.2);
  Audio().PlayMusic("music", kMusic, 0.4f, false);
  EXPECT_TRUE(Audio().IsMusicPlaying("music"));
  loop.RunFor(0.4);
  EXPECT_FALSE(Audio().IsMusicPlaying("music"));
}

TEST_F(AudioToolTest, AScenesMusicFadesOutInTheNext) {
  Load(R"(SceneSettings { game_music: ["sound/music_match.ogg"]; game_ambience: ["sound/ambience_match.ogg"] })");
  EXPECT_TRUE(Audio().DoesChannelExist("ambience"));
  EXPECT_FALSE(Audio().DoesChannelExist("game_sfx"));
  Audio().SetMusicVolume(0.5f);
  Load("Item {}");
  Audio().FadeOutMusic("music");
  loop.RunFor(0.4);
  // Expects 0.05: 0.3 has lost 0.2 after 0.4 s, and the music volume of 0.5 scales the rest. At
  // the same rate 0.3 is used up after 0.6 s.
  EXPECT_NEAR(Audio().channels_music.at("music").Volume(), (0.3 - 0.2) * 0.5, 1e-4);
  loop.RunFor(0.2);
  EXPECT_FALSE(Audio().IsMusicPlaying("music"));
}

TEST_F(AudioToolTest, VolumesSurviveARestart) {
  Audio().SetSFXVolume(0.25f);
  Audio().Remove();
  Frames();
  KeyValueStore::Close();
  EXPECT_EQ(Audio().GetSFXVolume(), 0.25f);
  EXPECT_EQ(Audio().GetMasterVolume(), 1);
}

TEST_F(AudioToolTest, WhatIsMissingPlaysNothingAndIsLoggedOnce) {
  Audio().PlaySFX(" ", kClick);
  Audio().PlaySFX("fx", std::vector<std::string>());
  Audio().PlaySFX("fx", "sound/none.ogg");
  Audio().PlaySFX("fx", "sound/none.ogg");
  // Fading a channel that was never created must be harmless too.
  Audio().FadeOutSFX("fx");
  EXPECT_TRUE(Audio().channels_sfx.empty());
  EXPECT_EQ(log.Count("sound/none.ogg"), 1);
  log.Clear();
}

}  // namespace
}  // namespace DravikEngine
