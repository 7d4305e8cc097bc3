import QtQuick
import Dravik

// The light of a drop zone: gold on one's own side, red on the opponent's.
Rectangle {
    id: root

    property bool hostile: false
    readonly property color tone: hostile ? "#ff5a3c" : "#ffd777"

    anchors.fill: parent
    radius: 22
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.06)
    border { width: 5; color: tone }

    // Rims of growing width add up to a glow that fades inward.
    Repeater {
        model: 6

        Rectangle {
            required property int index

            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            opacity: 0.3 / (index + 1)
            border { width: 9 + index * 3; color: root.tone }
        }
    }
}
