import QtQuick
import Dravik

// A button that names a trade and its price. Link its `price`.
BareButton {
    id: root

    property bool primary: false
    // The player cannot pay it.
    property bool unaffordable: false
    property alias price: amount
    readonly property bool brass: primary && !unaffordable

    implicitWidth: 360
    implicitHeight: 96
    background: Plate { brass: root.brass; lit: root.hovered; down: root.down }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: root.down ? 2 : 0 }
        spacing: 12

        Heading { anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 } rightPadding: 8; text: root.text; color: root.brass ? Theme.ink : Theme.text }
        Icon { anchors.verticalCenter: parent.verticalCenter; name: "usdt" }
        Label {
            id: amount
            anchors.verticalCenter: parent.verticalCenter
            color: root.unaffordable ? Theme.danger : root.brass ? Theme.ink : Theme.text
            font.pixelSize: text.length > 7 ? 26 : 36
            font.bold: true
        }
    }
}
