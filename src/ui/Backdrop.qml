import QtQuick
import Dravik

// The picture behind a screen, darkened by `dim`. It keeps the pointer from what lies beneath.
Picture {
    property real dim: 0

    anchors.fill: parent
    source: "art/backdrops/menu.svg"
    mode: Picture.Crop
    color: Qt.rgba(1 - dim, 1 - dim, 1 - dim, 1)

    Blocker {}
}
