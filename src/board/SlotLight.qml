import QtQuick
import Dravik

// The light of a drop zone: gold on one's own side, red on the opponent's.
Rectangle {
    property bool hostile: false
    readonly property color tone: hostile ? "#ff6a50" : "#ffe29a"

    anchors.fill: parent
    radius: 22
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.3)
    border { width: 5; color: tone }
}
