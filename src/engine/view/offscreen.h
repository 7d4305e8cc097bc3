// Drawing without a display window: for pictures that are saved, and for tests.
#pragma once

#include <QImage>
#include <memory>

#include "engine/view/node.h"

class QOffscreenSurface;
class QOpenGLContext;
class QQuickRenderControl;
class QQuickWindow;

namespace DravikEngine {

class OffscreenWindow {
 public:
  explicit OffscreenWindow(QSize size);
  ~OffscreenWindow();

  QQuickWindow& Window() const { return *window_; }
  void Resize(QSize size);

  // Lets layouts and texts settle, as drawing would.
  void Polish();
  // Null when there is no OpenGL.
  QImage Draw();

 private:
  bool StartGraphics();

  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QQuickRenderControl> control_;
  std::unique_ptr<QQuickWindow> window_;
};

// The node alone, on nothing, scaled to fit a picture of that size. `QImage::save` writes it as PNG.
QImage RenderToPicture(Node& node, int width, int height);
// For many pictures of one size: the window keeps its shaders and textures between them.
QImage RenderToPicture(Node& node, OffscreenWindow& offscreen);

}  // namespace DravikEngine
