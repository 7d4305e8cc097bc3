import QtQuick
import Dravik

// One side's five fixed slots.
Row {
    id: root

    property bool opponent: false

    spacing: 4

    Repeater {
        model: 5

        BoardSlot {
            required property int index

            objectName: (root.opponent ? "other_slot_" : "own_slot_") + slot_x
            width: 228
            height: 258
            type: root.opponent ? BSlot.PlayerOpponent : BSlot.PlayerSelf
            slot_x: index + 1
            render: light

            Rectangle {
                anchors { fill: parent; margins: 16 }
                radius: 16
                color: "#38000000"
                border { width: 2; color: "#38d9b466" }

                Icon { anchors.centerIn: parent; name: "emblem"; size: 84; grey: true; opacity: 0.1 }
            }
            SlotLight {
                id: light
                anchors.margins: 2
                hostile: root.opponent
                opacity: 0.9

                // On that side a card stands on it, and only the rim is seen.
                Halo { reach: 20; visible: root.opponent; color: "#c0ff3a20" }
            }
        }
    }
}
