import QtQuick
import Dravik

// The face of one row of a list. It is a button; `selected` marks the chosen one.
BareButton {
    id: root

    property bool selected: false

    implicitWidth: 600
    implicitHeight: 88

    background: Rectangle {
        radius: Theme.radius
        color: root.down ? Theme.panel : root.hovered || root.selected ? Qt.lighter(Theme.raised, 1.2) : "#1b2643"
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? Theme.brass : Theme.line

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }
}
