import QtQuick
import Dravik

// Keeps the pointer and the wheel from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
