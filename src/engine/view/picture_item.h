// The QML type Picture. It is rasterised when first drawn, at the size it has on the display, and again if it grows.
#pragma once

#include <QQuickItem>

#include "engine/view/fields.h"

namespace DravikEngine {

class PictureItem : public QQuickItem {
  Q_OBJECT
  Q_CLASSINFO("QmlName", "Picture");
  Q_PROPERTY(QByteArray handleKind READ HandleKind CONSTANT)

 public:
  enum Mode { Fit, Crop, Stretch };
  Q_ENUM(Mode);

  PictureItem();

  // A path below the assets folder.
  DRAVIK_VALUE(std::string, source)
  DRAVIK_VALUE(Mode, mode, Fit)
  DRAVIK_VALUE(Color, color)
  DRAVIK_VALUE(bool, grey, false)
  DRAVIK_VALUE(float, noise_fade, 1)
  DRAVIK_VALUE(float, fill_amount, 1)
  // Of the corners, in the item's own pixels. Half the size makes a disc.
  DRAVIK_VALUE(float, radius, 0)

  QByteArray HandleKind() const { return "Picture"; }

 private:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  // Where the whole picture would lie, were it not cropped.
  QRectF PictureRect() const;
  int WantedTextureSide() const;

  QSize natural_size_;
  int texture_side_ = 0;
  QMetaObject::Connection before_drawing_;
};

}  // namespace DravikEngine
