import QtQuick
import Dravik

BlackPanel {
    anchors.fill: parent
    z: 900

    Rectangle { anchors.fill: parent; color: "black" }
    Blocker {}
}
