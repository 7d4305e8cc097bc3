import QtQuick
import Dravik

// The version, in the bottom right corner.
PlatformChecker {
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 32; bottomMargin: 20 }
    width: version.width
    height: version.height
    applicationVersion: version

    Caption { id: version }
}
