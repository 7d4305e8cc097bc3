import QtQuick
import Dravik

// Dims and blocks its parent while something is waited for.
Rectangle {
    anchors.fill: parent
    visible: false
    radius: 18
    color: Qt.alpha(Theme.night, 0.6)

    Blocker {}
    Spinner { anchors.centerIn: parent }
}
