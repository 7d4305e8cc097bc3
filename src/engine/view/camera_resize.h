// Keeps the picture between 16:10 and 16:9 by boxing it, and scales the stage to fill what is left.
#pragma once

#include "engine/runtime/component.h"

class QQuickItem;

namespace DravikEngine {

class CameraResize : public Component {
 public:
  static constexpr float kDesignWidth = 1920;

  // In fractions of the window.
  struct Viewport {
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
  };

  static Viewport ViewportFor(int width, int height);

  explicit CameraResize(QQuickItem& stage) : cam(stage) { KeepAcrossScenes(); }

 private:
  // Scenes are laid out before the first frame, so it cannot wait for OnBegin.
  void OnCreate() override { OnFrame(); }
  void OnFrame() override;

  QQuickItem& cam;
  int sheight = 0;
  int swidth = 0;
};

}  // namespace DravikEngine
