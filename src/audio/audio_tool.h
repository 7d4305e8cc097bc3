// The game's sound: named channels for effects and for music, fades, and the player's three volumes. It outlives
// scenes, so music that one scene starts can fade out in the next. Clips are paths below the assets folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/view/media.h"

namespace DravikEngine {

class AudioTool : public Component {
 public:
  static constexpr float kEffectVolume = 0.6f;
  static constexpr float kMusicVolume = 0.3f;

  // Never null: made on first use.
  static AudioTool* Get();

  // Without priority, a sound is dropped while its channel is busy. Of a list, one clip is drawn at random.
  void PlaySFX(const std::string& channel, const std::string& clip, float vol = kEffectVolume, bool priority = true,
               bool loop = false);
  void PlaySFX(const std::string& channel, const std::vector<std::string>& sounds, float vol = kEffectVolume,
               bool priority = true, bool loop = false);

  // A clip that is already playing goes on.
  void PlayMusic(const std::string& channel, const std::string& clip, float vol = kMusicVolume, bool loop = true);
  void PlayMusic(const std::string& channel, const std::vector<std::string>& musics, float vol = kMusicVolume,
                 bool loop = true);

  void StopSFX(const std::string& channel);
  void StopMusic(const std::string& channel);
  void FadeOutSFX(const std::string& channel);
  void FadeOutMusic(const std::string& channel) { FadeOutSFX(channel); }

  void RefreshVolume();
  void LoadPrefs();
  void SavePrefs();

  void SetMasterVolume(float value) { SetVolume(master_vol, value); }
  void SetMusicVolume(float value) { SetVolume(music_vol, value); }
  void SetSFXVolume(float value) { SetVolume(sfx_vol, value); }
  float GetMasterVolume() const { return master_vol; }
  float GetMusicVolume() const { return music_vol; }
  float GetSFXVolume() const { return sfx_vol; }

  bool IsMusicPlaying(const std::string& channel) const;
  bool DoesChannelExist(const std::string& channel) const { return channels_sfx.contains(channel); }
  bool DoesMusicChannelExist(const std::string& channel) const { return channels_music.contains(channel); }

  using Channels = std::map<std::string, AudioSource>;
  Channels channels_sfx;
  Channels channels_music;

  float master_vol = 1;
  float sfx_vol = 1;
  float music_vol = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  // Null when there is nothing to play.
  AudioSource* Prepare(Channels& channels, const std::string& channel, const std::string& clip, float vol);
  void Fade(Channels& channels, float user_volume);
  void SetVolume(float& volume, float value);

  static inline Ref<AudioTool> instance;

  // Before the player's volumes: where each channel stands, and where it is fading to.
  std::map<std::string, float> channels_volume;
  std::map<std::string, float> tchannels_volume;
};

}  // namespace DravikEngine
