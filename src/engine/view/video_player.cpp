#include "engine/view/video_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "base/log.h"
#include "engine/view/art.h"
#include "engine/view/media.h"

namespace DravikEngine {
namespace {

// A decoder that hangs must not keep the player from the game.
constexpr double kPatienceSeconds = 3;

}  // namespace

void VideoPlayer::Prepare() {
  const QString file = Art::Locate(source);
  if (Media::IsEnabled() && !file.isEmpty() && !player_) {
    player_ = new QMediaPlayer(this);
    player_->setVideoOutput(&Instantiate("VideoSurface", *this)->Item());
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
      player_->setAudioOutput(new QAudioOutput(player_));
      player_->audioOutput()->setVolume(volume);
    }
    player_->setSource(QUrl::fromLocalFile(file));
    if (HasFailed()) Log::Warning("Cannot play the video {}", source);
  }
  Start(RaiseWhen(&onPrepared, QMediaPlayer::LoadedMedia));
}

void VideoPlayer::Play() {
  if (player_) player_->play();
  Start(RaiseWhen(&onEnded, QMediaPlayer::EndOfMedia));
}

bool VideoPlayer::HasFailed() const { return !player_ || player_->error() != QMediaPlayer::NoError; }

Task<> VideoPlayer::RaiseWhen(const Event<>* event, int media_status) {
  const double give_up = Time::Now() + kPatienceSeconds + (player_ ? player_->duration() / 1000.0 : 0);
  co_await WaitUntil([&] { return HasFailed() || player_->mediaStatus() == media_status || Time::Now() > give_up; });
  (*event)();
}

}  // namespace DravikEngine
