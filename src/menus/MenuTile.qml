import QtQuick
import Dravik

// A large framed button that rises under the pointer. Its children lie between its face and its rim.
BareButton {
    id: root

    property color tint: "#141d33"
    readonly property bool lit: hovered && enabled
    default property alias items: face.data

    // Disabled, it is darkened: faded, its layers would show through each other.
    opacity: 1
    scale: down ? 0.99 : lit ? 1.02 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    background: Item {
        Rectangle { anchors { fill: parent; margins: -5; topMargin: 2; bottomMargin: -10 } radius: 24; color: "#60000000" }
        Rectangle { id: face; anchors.fill: parent; radius: 18; color: root.tint }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: !root.enabled ? "#a0080c18" : root.down ? "#30080c18" : "#00080c18"
            border.width: root.lit ? 5 : 3
            border.color: root.lit ? Theme.brassLight : Theme.brassDark

            Behavior on color { ColorAnimation { duration: Theme.quick } }
        }
    }
}
