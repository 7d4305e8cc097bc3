/*
 * Hands out QML_ROOT, a macro whose value is fixed at compile time.
 */
#include "engine/view/qml_root.h"

namespace DravikEngine {

const char* QmlRoot() { return QML_ROOT; }

}  // namespace DravikEngine
