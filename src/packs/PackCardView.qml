import QtQuick
import Dravik

PackCard {
    id: root

    width: 320
    height: 448
    move_speed: 11
    flip_speed: 7
    cardback: back
    card_ui: face
    new_card: marker
    card_flip_fx: "CardFlip"
    card_rare_flip_fx: "RareCardFlip"
    card_flip_audio: "sound/card_flip.ogg"
    card_rare_flip_audio: "sound/card_flip_rare.ogg"
    scale: hovered && !revealed ? 1.05 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    NumberAnimation on opacity { from: 0; to: 1; duration: 250 }

    // A rare card gives itself away to the pointer, and keeps its glow.
    Icon {
        anchors.centerIn: parent
        name: "spark"
        size: 1000
        color: root.rare ? "#ffb83d" : Theme.tide
        opacity: root.revealed ? (root.rare ? 1 : 0) : root.hovered ? 0.9 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Particles { anchors.fill: parent; visible: root.rare && root.revealed; rate: 26; life: 1800; speed: 90; color: "#ffc75a" }
    Picture { id: back; anchors.fill: parent }
    CardFace {
        id: face
        anchors.fill: parent

        Plate {
            id: marker
            anchors.horizontalCenter: parent.horizontalCenter
            y: -62
            width: 140
            height: 52
            radius: 26
            brass: true

            Heading { anchors { centerIn: parent; verticalCenterOffset: 2 } text: "New"; color: Theme.ink; font.pixelSize: 34 }
        }
    }
}
