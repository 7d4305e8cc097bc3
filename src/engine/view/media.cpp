/*
 * Times clips from their Ogg Vorbis data and plays them through Qt. Play sets ends_at_ from the
 * clip's length, and IsPlaying looks at that time alone, so a source without a player goes through
 * the same states in silence. A player is made only if sound is enabled and an output device is
 * present when the source is built.
 */
#include "engine/view/media.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QtEndian>
#include <limits>
#include <map>

#include "base/log.h"
#include "engine/runtime/loop.h"
#include "engine/view/art.h"

namespace DravikEngine {
namespace {

bool enabled = false;

// The first packet names the sample rate, and the last page counts the samples.
double VorbisSeconds(const QByteArray& ogg) {
  constexpr qsizetype kRateOffset = 12;
  constexpr qsizetype kSamplesOffset = 6;
  const qsizetype header = ogg.indexOf("\x01vorbis");
  const qsizetype last_page = ogg.lastIndexOf("OggS");
  // With the last page no earlier than the rate and its count inside the data, both reads below
  // stay in bounds. 441000 samples at 44100 give 10 seconds.
  if (header < 0 || last_page < header + kRateOffset || last_page + kSamplesOffset + 8 > ogg.size()) return 0;
  const auto rate = qFromLittleEndian<quint32>(ogg.data() + header + kRateOffset);
  return rate ? static_cast<double>(qFromLittleEndian<qint64>(ogg.data() + last_page + kSamplesOffset)) / rate : 0;
}

}  // namespace

void Media::SetEnabled(bool on) { enabled = on; }
bool Media::IsEnabled() { return enabled; }

double Media::ClipSeconds(const std::string& path) {
  static std::map<std::string, double> lengths;
  // A new entry starts at 0 and is kept on failure, so a bad path is not tried again.
  const auto [entry, is_new] = lengths.try_emplace(path);
  if (!is_new) return entry->second;
  QFile file(Art::Locate(path));
  if (file.fileName().isEmpty()) return 0;
  if (file.open(QFile::ReadOnly)) entry->second = VorbisSeconds(file.readAll());
  if (entry->second <= 0) Log::Warning("Cannot read the clip {}", path);
  return entry->second;
}

AudioSource::AudioSource() {
  if (!enabled || QMediaDevices::defaultAudioOutput().isNull()) return;
  player_ = std::make_unique<QMediaPlayer>();
  player_->setAudioOutput(new QAudioOutput(player_.get()));
  // Qt 6.4's FFmpeg back end ignores setLoops.
  const auto repeat = [this] {
    // Stop sets ends_at_ to 0, so a queued call that arrives after it does not restart the clip.
    if (!loop_ || !IsPlaying() || player_->mediaStatus() != QMediaPlayer::EndOfMedia) return;
    player_->stop();
    player_->play();
  };
  QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(), repeat, Qt::QueuedConnection);
}

AudioSource::~AudioSource() = default;

void AudioSource::Play(const std::string& clip, bool loop) {
  const double seconds = Media::ClipSeconds(clip);
  // A clip without a length leaves the current one playing.
  if (seconds <= 0) return;
  clip_ = clip;
  loop_ = loop;
  ends_at_ = loop ? std::numeric_limits<double>::infinity() : Time::Now() + seconds;
  if (!player_) return;
  player_->stop();
  player_->setSource(QUrl::fromLocalFile(Art::Locate(clip)));
  player_->play();
}

void AudioSource::Stop() {
  ends_at_ = 0;
  if (player_) player_->stop();
}

bool AudioSource::IsPlaying() const { return Time::Now() < ends_at_; }

void AudioSource::SetVolume(float volume) {
  // Kept unscaled for Volume(): 0.5 with a listener_volume of 0.5 plays at 0.25.
  volume_ = volume;
  if (player_) player_->audioOutput()->setVolume(volume * listener_volume);
}

}  // namespace DravikEngine
