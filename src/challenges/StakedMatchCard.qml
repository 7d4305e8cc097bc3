import QtQuick
import Dravik

ChallengeCrds {
    width: 336
    height: 382

    _view: view

    ChallengeCardsView {
        id: view
        anchors.fill: parent

        _lockIcon: lock
        _icon: picture
        _sprite: "art/cards/lucky_knave.svg"
        _button: tile
        _enter: enter
        _reward: reward
        _tokenBurn: burn

        MenuTile {
            id: tile
            anchors.fill: parent

            Picture { id: picture; width: parent.width; height: 244; radius: 18; mode: Picture.Crop; grey: lock.visible }
            Icon { id: lock; anchors.centerIn: picture; name: "lock"; size: 96 }
            Column {
                x: 16
                y: 260
                width: parent.width - 32
                spacing: 4

                Label { id: enter; width: parent.width; centered: true; font.pixelSize: 26 }
                Label { id: reward; width: parent.width; centered: true; font.pixelSize: 26; color: Theme.brassLight }
                Caption { id: burn; width: parent.width; centered: true }
            }
        }
    }
}
