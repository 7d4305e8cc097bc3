import QtQuick
import Dravik

// Placed by the table's centre line, from which it grows up for the opponent and down for oneself.
PlayerUI {
    id: root

    readonly property int outward: is_opponent ? -1 : 1

    pname: name
    avatar: portrait
    mana_bar: mana
    hp_txt: hp.label
    hp_max_txt: hp_max
    secrets: secret_row
    dead_fx: "PlayerDestroyed"
    dead_audio: "sound/player_destroyed.ogg"
    avatar_dead: "art/ui/skull.svg"

    Item {
        x: 150 - width / 2
        y: root.outward * 200 - height / 2
        width: 190
        height: 190

        RoundGlow { lit: root.has_turn }
        Rectangle {
            anchors { fill: parent; margins: -9 }
            radius: width / 2
            color: Theme.brassLight
            opacity: root.has_turn ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        AvatarView { id: portrait; anchors.fill: parent; clickable: true }
        HudPlate {
            x: 44; y: 160; width: 104; height: 40

            Label { id: hp_max; anchors { fill: parent; leftMargin: 44 } font.pixelSize: Theme.small; font.bold: true; wrapMode: Text.NoWrap }
        }
        Gem { id: hp; centre: Qt.point(32, 166); size: 108; source: "art/ui/gem_hp.svg" }
    }

    Row {
        id: secret_row
        x: 40
        y: root.outward * 48 - 32
        spacing: 2

        Repeater { model: 5; SecretIcon { objectName: "secret_" + index } }
    }

    HudPlate {
        x: 24
        y: root.outward * 420 - height / 2
        width: 352
        height: 164
        lit: root.has_turn

        Heading {
            id: name
            x: 16; y: 10; width: parent.width - 32; height: 52
            centered: true
            fontSizeMode: Text.HorizontalFit
            font.pixelSize: 36
        }
        Gem {
            id: mana_gem
            centre: Qt.point(62, 108)
            size: 100
            source: "art/ui/gem_mana.svg"
            label.text: mana.value
        }
        IconBar {
            id: mana
            x: 120
            y: max_value > 5 || value > 5 ? 64 : 86
            icons: crystals
            sprite_full: "art/ui/mana_full.svg"
            sprite_empty: "art/ui/mana_empty.svg"

            Grid {
                id: crystals
                columns: 5

                Repeater { model: 10; Icon { size: 43 } }
            }
        }
    }
}
