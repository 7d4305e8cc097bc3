/*
 * Plays sound on named channels: a play call prepares its channel, sets the source's volume and
 * starts the clip, and OnFrame then moves each playing channel towards its target volume. Current
 * and target volumes sit in two maps that effects and music share, keyed by channel name alone,
 * which is why one fade-out method serves both. What a source gets is its channel's volume times
 * the player's volume for its kind; the master volume acts on the listener instead.
 */
#include "audio/audio_tool.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/io/key_value_store.h"
#include "engine/runtime/loop.h"

namespace DravikEngine {
namespace {

constexpr float kFadePerSecond = 0.5f;
constexpr float kInaudible = 0.01f;

constexpr char kMasterKey[] = "audio_master_volume";
constexpr char kMusicKey[] = "audio_music_volume";
constexpr char kEffectsKey[] = "audio_sfx_volume";

void Stop(AudioTool::Channels& channels, const std::string& channel) {
  if (const auto found = channels.find(channel); found != channels.end()) found->second.Stop();
}

}  // namespace

AudioTool* AudioTool::Get() {
  if (!instance) {
    instance = &Loop::Get().Spawn<AudioTool>();
    instance->KeepAcrossScenes();
  }
  return instance;
}

void AudioTool::OnCreate() {
  LoadPrefs();
  RefreshVolume();
}

void AudioTool::OnFrame() {
  Fade(channels_music, music_vol);
  Fade(channels_sfx, sfx_vol);
}

void AudioTool::Fade(Channels& channels, float user_volume) {
  for (auto& [name, source] : channels) {
    if (!source.IsPlaying()) continue;
    const float target = tchannels_volume[name];
    float& current = channels_volume[name];
    // Time::Delta() makes the speed independent of the frame rate: from 0.3 to 0 the volume falls
    // by 0.5 a second and passes below 0.01 after about 0.58 seconds, when the source is stopped.
    current = MoveTowards(current, target, kFadePerSecond * Time::Delta());
    source.SetVolume(current * user_volume);
    if (target < kInaudible && current < kInaudible) source.Stop();
  }
}

AudioSource* AudioTool::Prepare(Channels& channels, const std::string& channel, const std::string& clip, float vol) {
  if (Text::IsBlank(channel) || clip.empty() || Media::ClipSeconds(clip) <= 0) return nullptr;
  // Equal values mean that a clip starts at `vol` with no fade in, and that playing on a channel
  // calls off its fade-out.
  channels_volume[channel] = tchannels_volume[channel] = vol;
  return &channels[channel];
}

void AudioTool::PlaySFX(const std::string& channel, const std::string& clip, float vol, bool priority, bool loop) {
  AudioSource* source = Prepare(channels_sfx, channel, clip, vol);
  if (!source || (!priority && source->IsPlaying())) return;
  source->SetVolume(sfx_vol * vol);
  source->Play(clip, loop);
}

void AudioTool::PlaySFX(const std::string& channel, const std::vector<std::string>& sounds, float vol, bool priority,
                        bool loop) {
  if (!sounds.empty()) PlaySFX(channel, Random::Pick(sounds), vol, priority, loop);
}

void AudioTool::PlayMusic(const std::string& channel, const std::string& clip, float vol, bool loop) {
  AudioSource* source = Prepare(channels_music, channel, clip, vol);
  // Prepare has already reset both volumes, so asking for the clip that is fading out brings it
  // back to `vol` on the next frame, without a restart.
  if (!source || (source->IsPlaying() && source->Clip() == clip)) return;
  source->SetVolume(music_vol * vol);
  source->Play(clip, loop);
}

void AudioTool::PlayMusic(const std::string& channel, const std::vector<std::string>& musics, float vol, bool loop) {
  if (!musics.empty()) PlayMusic(channel, Random::Pick(musics), vol, loop);
}

void AudioTool::StopSFX(const std::string& channel) { Stop(channels_sfx, channel); }
void AudioTool::StopMusic(const std::string& channel) { Stop(channels_music, channel); }

void AudioTool::FadeOutSFX(const std::string& channel) {
  // Setting the target is enough, since Fade does the rest frame by frame. An unknown channel gets
  // no entry.
  if (tchannels_volume.contains(channel)) tchannels_volume[channel] = 0;
}

// Every channel has had a volume since it was made.
void AudioTool::RefreshVolume() {
  AudioSource::listener_volume = master_vol;
  for (auto& [name, source] : channels_sfx) source.SetVolume(channels_volume[name] * sfx_vol);
  for (auto& [name, source] : channels_music) source.SetVolume(channels_volume[name] * music_vol);
}

void AudioTool::LoadPrefs() {
  master_vol = KeyValueStore::GetFloat(kMasterKey, 1);
  music_vol = KeyValueStore::GetFloat(kMusicKey, 1);
  sfx_vol = KeyValueStore::GetFloat(kEffectsKey, 1);
}

void AudioTool::SavePrefs() {
  KeyValueStore::SetFloat(kMasterKey, master_vol);
  KeyValueStore::SetFloat(kMusicKey, music_vol);
  KeyValueStore::SetFloat(kEffectsKey, sfx_vol);
}

void AudioTool::SetVolume(float& volume, float value) {
  volume = value;
  // Both calls read the fields, so the new value must be stored first.
  RefreshVolume();
  SavePrefs();
}

bool AudioTool::IsMusicPlaying(const std::string& channel) const {
  return DoesMusicChannelExist(channel) && channels_music.at(channel).IsPlaying();
}

}  // namespace DravikEngine
