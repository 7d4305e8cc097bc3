/*
 * Draws Quick items into images through a window that is never shown. Draw starts OpenGL when
 * first needed, points the window at a framebuffer of its size and steps one frame by hand.
 * RenderToPicture lends the node's item to such a window for one Draw, then returns it to its old
 * place.
 */
#include "engine/view/offscreen.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "base/log.h"

namespace DravikEngine {

OffscreenWindow::OffscreenWindow(QSize size)
    : control_(std::make_unique<QQuickRenderControl>()), window_(std::make_unique<QQuickWindow>(control_.get())) {
  Resize(size);
}

OffscreenWindow::~OffscreenWindow() {
  if (context_) context_->makeCurrent(surface_.get());
  // The render control goes first, with the context current, as it frees the scene graph's OpenGL
  // resources while its window still exists.
  control_.reset();
}

void OffscreenWindow::Resize(QSize size) {
  window_->resize(size);
  window_->contentItem()->setSize(size);
}

void OffscreenWindow::Polish() { control_->polishItems(); }

bool OffscreenWindow::StartGraphics() {
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(window_->requestedFormat());
  if (!context->create()) return false;
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(context->format());
  surface_->create();
  window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context.get()));
  if (!context->makeCurrent(surface_.get()) || !control_->initialize()) return false;
  // Kept only once every step has worked, so a failed start leaves it null and the next Draw tries
  // again.
  context_ = std::move(context);
  return true;
}

QImage OffscreenWindow::Draw() {
  if (!context_ && !StartGraphics()) {
    Log::Error("Cannot draw a picture: OpenGL did not start");
    return {};
  }
  context_->makeCurrent(surface_.get());
  const QOpenGLFramebufferObject target(window_->size());
  window_->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(target.texture(), target.size()));
  Polish();
  control_->beginFrame();
  control_->sync();
  control_->render();
  control_->endFrame();
  // The framebuffer ends with this call, so the window must let go of its texture.
  window_->setRenderTarget({});
  context_->makeCurrent(surface_.get());
  return target.toImage();
}

QImage RenderToPicture(Node& node, int width, int height) {
  OffscreenWindow offscreen({width, height});
  return RenderToPicture(node, offscreen);
}

QImage RenderToPicture(Node& node, OffscreenWindow& offscreen) {
  QQuickItem& item = node.Item();
  const auto [width, height] = std::pair(offscreen.Window().width(), offscreen.Window().height());
  if (width <= 0 || height <= 0 || item.size().isEmpty()) return {};
  offscreen.Window().setColor(Qt::transparent);

  // A stand-in for its parent, moved and scaled so that the item, left as it is, fills the picture.
  QQuickItem* const parent = item.parentItem();
  const QRectF rect = item.mapRectToItem(parent, item.boundingRect());
  const double scale = std::min(width / rect.width(), height / rect.height());
  QQuickItem holder(offscreen.Window().contentItem());
  holder.setSize(parent->size());
  holder.setTransformOrigin(QQuickItem::TopLeft);
  holder.setScale(scale);
  // Puts the middle of the item at the middle of the picture. A 200 by 100 item centred on (150,
  // 80), in a picture of 400 by 400, gets scale 2 and the position (-100, 40), so it covers x 0 to
  // 400 and y 100 to 300.
  holder.setPosition(QPointF(width, height) / 2 - rect.center() * scale);

  // Null when the item is the last child. Coming back places it last, so otherwise it has to be
  // stacked before this one again.
  const QQuickItem* next = parent->childItems().value(parent->childItems().indexOf(&item) + 1);
  item.setParentItem(&holder);
  const QImage picture = offscreen.Draw();
  item.setParentItem(parent);
  if (next) item.stackBefore(next);
  return picture;
}

}  // namespace DravikEngine
