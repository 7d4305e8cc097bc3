import QtQuick
import Dravik

ChallengeCardController {
    width: 336
    height: 382

    _view: view

    ChallengeCardView {
        id: view
        anchors.fill: parent

        _clickedButton: tile
        _title: title
        _win: win
        enableObj: selection
        state_icon: state_icon
        lockSprite: Theme.icon("lock")
        notPlayable: Theme.icon("warning")
        icon: picture

        MenuTile {
            id: tile
            anchors.fill: parent

            Picture { id: picture; width: parent.width; height: 256; radius: 18; mode: Picture.Crop; grey: state_icon.source === view.lockSprite }
            Rectangle {
                y: picture.height - 110
                width: parent.width
                height: 112
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(tile.tint, 0) }
                    GradientStop { position: 0.8; color: tile.tint }
                }
            }
            Heading { id: title; x: 16; y: 218; width: parent.width - 32; height: 52; centered: true; fit: true; font.pixelSize: 34 }
            Label {
                id: win
                x: 16
                y: 272
                width: parent.width - 32
                centered: true
                elide: Text.ElideNone
                color: Theme.parchment
                font.pixelSize: 26
            }
            Well { anchors { centerIn: state_icon } width: 76; height: 76; radius: 38; visible: state_icon.visible }
            Picture { id: state_icon; x: parent.width - 78; y: 26; width: 52; height: 52 }
        }
        Rectangle {
            id: selection
            anchors { fill: parent; margins: -6 }
            scale: tile.scale
            visible: false
            radius: 24
            color: "transparent"
            border.width: 8
            border.color: Theme.brassLight
        }
    }
}
