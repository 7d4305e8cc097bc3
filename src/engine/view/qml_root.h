#pragma once

namespace DravikEngine {

// What stands before "/src" and "/scenes" in the path of a QML file: the source tree, or ":" when they are built in.
const char* QmlRoot();

}  // namespace DravikEngine
