import QtQuick
import Dravik

// A large framed button that rises under the pointer. Its children lie between its face and its rim.
BareButton {
    id: root

    property color tint: "#141d33"
    readonly property bool lit: hovered && enabled
    default property alias items: face.data

    scale: down ? 0.99 : lit ? 1.02 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    background: Item {
        Rectangle { anchors { fill: parent; margins: -5; topMargin: 2; bottomMargin: -10 } radius: 24; color: "#60000000" }
        Rectangle { id: face; anchors.fill: parent; radius: 18; color: root.tint }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: root.down ? "#30000000" : "transparent"
            border.width: root.lit ? 5 : 3
            border.color: root.lit ? Theme.brassLight : Theme.brassDark
        }
    }
}
