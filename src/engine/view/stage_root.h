// The item that holds the scenes; `stage` in QML. Its size is that of screen space.
#pragma once

#include <QQuickItem>

#include "engine/view/fields.h"

namespace DravikEngine {

class StageRoot : public QQuickItem {
  Q_OBJECT

 public:
  // Set by Quality: 1 at its highest level, and less below.
  DRAVIK_VALUE(float, detail, 1)
};

}  // namespace DravikEngine
