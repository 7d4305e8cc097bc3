import QtQuick
import Dravik

SelectTargetUI {
    id: root

    width: Math.min(1100, words.width + 330)
    height: 92
    title: ability
    desc: hint

    HudPlate { anchors.fill: parent; lit: true; color: Theme.panel }
    Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "target"; size: 60 }
    Row {
        id: words
        x: 94
        spacing: 24

        Heading { id: ability; y: 3; height: root.height }
        Label { id: hint; height: root.height; text: "Choose a target" }
    }
    Button {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        height: 72
        text: "Cancel"
        onClicked: root.OnClickClose()
    }
}
