// Sound clips, by their path below the assets folder.
#pragma once

#include <memory>
#include <string>

class QMediaPlayer;

namespace DravikEngine {

namespace Media {

// Off until the game turns it on. Clips then take their time in silence, and a video ends at once.
void SetEnabled(bool enabled);
bool IsEnabled();

// Of an Ogg Vorbis clip; 0 when it is missing or unreadable, which is logged once.
double ClipSeconds(const std::string& path);

}  // namespace Media

// Plays one clip at a time. Whether it is playing follows the loop's clock, with or without a sound device.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();

  void Play(const std::string& clip, bool loop);
  void Stop();
  bool IsPlaying() const;
  const std::string& Clip() const { return clip_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Multiplies the volume of every source, from its next SetVolume on.
  static inline float listener_volume = 1;

 private:
  std::unique_ptr<QMediaPlayer> player_;
  std::string clip_;
  bool loop_ = false;
  double ends_at_ = 0;
  float volume_ = 1;
};

}  // namespace DravikEngine
