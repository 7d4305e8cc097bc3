import QtQuick
import Dravik

HeroUI {
    id: root

    width: 110
    height: 110
    power_area: area
    power_button: face
    power_image: art
    power_mana_slot: cost
    power_mana: cost.label

    Behaviour {
        id: area
        anchors.fill: parent
        hoverable: true
        scale: face.down ? 0.94 : area.hovered && face.enabled ? 1.06 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RoundGlow { lit: root.castable; color: "#7dffb0" }
        Picture { id: art; anchors { fill: parent; margins: 2 } radius: width / 2 }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: face.enabled ? "transparent" : "#50000000"
            border.width: 5
            border.color: root.castable ? Theme.success : face.enabled ? Theme.brass : Theme.brassDark
        }
        Gem { id: cost; centre: Qt.point(94, 14); size: 62; source: "art/ui/gem_mana.svg" }
        BareButton { id: face; anchors.fill: parent }
    }
}
