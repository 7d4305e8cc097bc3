// A spinner.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {

// Turns its linked image by a fixed step each frame, so the turning speed follows the frame rate.
// The fmod keeps the angle within one turn: -358 with a step of -3 gives -361, which becomes -1.
class Loading : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK_AS(Node, LoadingImage, loadingImage)
  DRAVIK_VALUE_AS(float, SpeedVecotr, -3, speedVecotr)  // Degrees a frame.

 protected:
  void OnFrame() override { LoadingImage->SetRotation(std::fmod(LoadingImage->Rotation() + SpeedVecotr, 360.0f)); }
};

}  // namespace DravikEngine
