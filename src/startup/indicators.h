// Small things that turn, or that tell what the game is running on.
#pragma once

#include <QVector3D>

#include "engine/view/behaviour.h"

namespace DravikEngine {

// Covers a form while its request runs. In QML: LoginWaitPanelView {}.
class LoginWaitPanel : public Behaviour {
  Q_OBJECT
  Q_PROPERTY(QVector3D speedVecotr MEMBER SpeedVecotr)

 public:
  DRAVIK_LINK_AS(Node, LoadingImage, loadingImage)
  QVector3D SpeedVecotr;  // Degrees about each axis in a frame, however long that is.

 private:
  void OnFrame() override;

  QVector3D turned_;
};

// Turns about its upright axis, with all that is in it.
class Rotate : public Behaviour {
  Q_OBJECT

 public:
  QVector3D angle;

 private:
  void OnBegin() override { angle = {0, 0, Rotation()}; }
  void OnFrame() override;
};

// In QML: PlatformCheckerView {}.
class PlatformChecker : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Label, applicationVersion)

 private:
  void OnBegin() override;
};

// A debug overlay. Once, it turns the screen to the way the device is held, and names both and the platform.
class CardLevelGenerator : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK_AS(Label, Oriention, oriention)
  DRAVIK_LINK(Label, platformText)

 private:
  void OnBegin() override { Start(Detector()); }
  Task<> Detector();
};

}  // namespace DravikEngine
