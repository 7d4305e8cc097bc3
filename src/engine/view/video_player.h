// VideoPlayer: shows a video, cropped to fill it. One that cannot be played is prepared, and ends, at once.
#pragma once

#include "engine/view/behaviour.h"

class QMediaPlayer;

namespace DravikEngine {

class VideoPlayer : public Behaviour {
  Q_OBJECT

 public:
  // A path below the assets folder.
  DRAVIK_VALUE(std::string, source)
  DRAVIK_VALUE(float, volume, 1)

  void Prepare();
  void Play();

  // Each is raised once, from a later frame than the call that leads to it.
  Event<> onPrepared;
  Event<> onEnded;

 private:
  bool HasFailed() const;
  Task<> RaiseWhen(const Event<>* event, int media_status);

  QMediaPlayer* player_ = nullptr;
};

}  // namespace DravikEngine
