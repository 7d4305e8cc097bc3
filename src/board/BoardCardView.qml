import QtQuick
import Dravik

BoardCard {
    id: root

    width: 200
    height: 230
    collider: true

    card_ui: face
    card_fx: lasting
    card_sprite: face.artPicture
    canvas: face.overlay
    card_glow: glow
    card_shadow: shadow
    armor_icon: armor_gem
    armor: armor_gem.label
    status_group: status_bar
    status_text: status_label
    equipment: badge
    buttons: [first_ability, second_ability]
    glow_ally: Theme.brassLight
    glow_enemy: "#ff5a48"

    Halo {
        id: shadow
        anchors { topMargin: -16; bottomMargin: -28; leftMargin: -22; rightMargin: -22 }
        color: "#a0000000"
    }
    Halo {
        color: "#62ff7a"
        opacity: root.can_attack && face.overlay.visible ? 0.9 : 0

        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
    Halo { id: glow; reach: 36; opacity: color.a > 0 ? 1 : 0 }

    BoardCardFace {
        id: face
        anchors.fill: parent
        framePicture.noise_fade: artPicture.noise_fade
        framePicture.grey: root.spent
        artPicture.opacity: 1 - 0.5 * dimming

        property real dimming: root.spent ? 1 : 0

        Behavior on dimming { NumberAnimation { duration: 300 } }

        Rectangle { z: -1; x: 12; y: 12; width: 176; height: 176; color: "#0b0e16"; visible: shadow.visible }
    }

    BoardCardFX { id: lasting; anchors.fill: parent; opacity: face.artPicture.noise_fade * face.overlay.visible }

    Item {
        anchors.fill: parent
        opacity: face.overlay.visible ? 1 : 0

        Gem { id: armor_gem; centre: Qt.point(174, 132); size: 58; source: "art/ui/shield.svg" }
        Icon { x: 150; y: -8; size: 56; name: "bolt"; visible: root.can_cast }
        BoardCardEquip {
            id: badge
            x: -12; y: -12; width: 80; height: 80
            hoverable: true
            equip_sprite: gear
            equip_glow: gear_glow
            equip_hp: durability.label
            glow_ally: root.glow_ally
            glow_enemy: root.glow_enemy

            Picture { id: gear_glow; anchors { fill: parent; margins: -14 } source: "art/fx/ring.svg"; color: "transparent" }
            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.brass; border { width: 2; color: Theme.ink } }
            Picture { id: gear; anchors { fill: parent; margins: 6 } mode: Picture.Crop; radius: width / 2 }
            Gem { id: durability; centre: Qt.point(66, 66); size: 44; source: "art/ui/gem_hp.svg" }
        }
    }

    Rectangle {
        id: status_bar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 68 }
        width: 216
        height: status_label.height + 12
        radius: 8
        color: "#e80a0f1c"
        border { width: 2; color: Theme.brassDark }

        Label {
            id: status_label
            anchors.centerIn: parent
            width: parent.width - 16
            centered: true
            font.pixelSize: Theme.small
            font.weight: Font.DemiBold
        }
    }

    AbilityButtonView { id: first_ability; y: -68; width: 200; height: 64 }
    AbilityButtonView { id: second_ability; y: -136; width: 200; height: 64 }
}
