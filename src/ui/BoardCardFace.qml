import QtQuick
import Dravik

// A card as it stands on the board. Give it a width; it is laid out at 400 x 460 and scaled.
CardUI {
    id: root

    property alias artPicture: art
    property alias framePicture: frame
    // All but the picture: the frame, the numbers and the stars.
    property alias overlay: overlay

    implicitWidth: 200
    implicitHeight: width * 460 / 400

    on_board: true
    card_image: art
    frame_image: frame
    attack_icon: attack_gem
    hp_icon: hp_gem
    attack: attack_gem.label
    hp: hp_gem.label
    _cardLevel: stars

    Item {
        anchors.centerIn: parent
        width: 400
        height: 460
        scale: Math.min(root.width / width, root.height / height)

        Picture { id: art; x: 24; y: 24; width: 352; height: 352; mode: Picture.Crop }
        Item {
            id: overlay
            anchors.fill: parent

            Picture { id: frame; anchors.fill: parent; source: "art/frames/standard_board.svg" }
            LevelStars { id: stars; x: 200; y: 406; size: 32 }
            Gem { id: attack_gem; centre: Qt.point(66, 394); size: 132; source: "art/ui/gem_attack.svg" }
            Gem { id: hp_gem; centre: Qt.point(334, 394); size: 132; source: "art/ui/gem_hp.svg" }
        }
    }
}
