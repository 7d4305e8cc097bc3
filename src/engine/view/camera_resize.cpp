/*
 * Fits the stage item into the window each time the window's size changes. ViewportFor finds the
 * boxed area as fractions, and OnFrame turns it into position, scale and a height in design
 * pixels.
 */
#include "engine/view/camera_resize.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace DravikEngine {
namespace {

constexpr double kNarrowest = 16.0 / 10;
constexpr double kWidest = 16.0 / 9;

}  // namespace

CameraResize::Viewport CameraResize::ViewportFor(int width, int height) {
  const double aspect = static_cast<double>(width) / height;
  const double allowed = std::clamp(aspect, kNarrowest, kWidest);
  // At most one of the two falls below 1. A window of 1000 by 1000 has aspect 1, allowed 1.6, so
  // down is 0.625 and y 0.1875.
  const double across = std::min(1.0, allowed / aspect);
  const double down = std::min(1.0, aspect / allowed);
  return {(1 - across) / 2, (1 - down) / 2, across, down};
}

void CameraResize::OnFrame() {
  const QSize size = cam.window()->size();
  // An empty window would mean a division by zero below.
  if (size.isEmpty() || size == QSize(swidth, sheight)) return;
  swidth = size.width();
  sheight = size.height();

  const Viewport view = ViewportFor(swidth, sheight);
  const double scale = view.width * swidth / kDesignWidth;
  cam.setTransformOrigin(QQuickItem::TopLeft);
  cam.setPosition({view.x * swidth, view.y * sheight});
  cam.setScale(scale);
  cam.setSize({kDesignWidth, std::round(view.height * sheight / scale)});
}

}  // namespace DravikEngine
