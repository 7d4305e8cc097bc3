import QtQuick
import Dravik

// A deck in the list of decks, or the line that begins a new one.
DeckLineFace {
    id: root

    height: 104
    visible: false
    image: hero
    title: name
    value: count
    delete_btn: bin

    Well { x: 12; y: 12; width: 80; height: 80; radius: 40; visible: !root.text_only; Icon { anchors.centerIn: parent; name: "cards" } }
    Picture { id: hero; x: 14; y: 14; width: 76; height: 76; radius: 38 }
    Heading {
        id: name
        x: root.text_only ? 0 : 106
        y: root.text_only ? 2 : 12
        width: root.width - x - (root.text_only ? 0 : 84)
        height: root.text_only ? 64 : 44
        centered: root.text_only
        font.pixelSize: root.text_only ? 60 : 30
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
    }
    Label { id: count; x: 106; y: 58; font.pixelSize: Theme.small }
    Caption { y: 58; width: root.width; centered: true; visible: root.text_only; text: "New deck"; color: Theme.brass }
    UIPanel {
        id: bin
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 68
        height: 68

        RoundButton { objectName: "delete"; anchors.fill: parent; iconName: "trash"; onClicked: root.OnClickDelete() }
    }
}
