import QtQuick
import Dravik

LevelUI {
    width: 340
    height: 720

    button: tile
    title: title
    subtitle: subtitle
    deck: deck
    completed: completed
    portrait: portrait

    MenuTile {
        id: tile
        anchors.fill: parent

        Picture { id: portrait; width: parent.width; height: width; radius: 18 }
        Rectangle {
            y: portrait.height - 110
            width: parent.width
            height: 112
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(tile.tint, 0) }
                GradientStop { position: 0.8; color: tile.tint }
            }
        }
        Caption { id: subtitle; y: 316; width: parent.width; centered: true; color: Theme.brass; font.weight: Font.Bold; font.letterSpacing: 3 }
        Heading { id: title; x: 20; y: 348; width: parent.width - 40; height: 104; centered: true; fit: true; wrapMode: Text.Wrap; font.pixelSize: 38; lineHeight: 0.85 }
        Divider { x: 20; y: 458; width: parent.width - 40 }
        Caption { y: 470; width: parent.width; centered: true; text: "You play" }
        DeckDisplayView { id: deck; x: 16; y: 510; width: parent.width - 32; height: 194; faces: 3; counted: false }
        Chip { id: completed; anchors.horizontalCenter: parent.horizontalCenter; y: 16; height: 52; iconName: "check"; text: "Completed"; label.color: Theme.success; label.font.pixelSize: 26 }
    }
}
