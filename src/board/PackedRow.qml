import QtQuick
import Dravik

// One side's row, in which the cards close ranks.
BoardSlotGroup {
    id: root

    property bool opponent: false

    objectName: opponent ? "other_row" : "own_row"
    width: 1156
    height: 266
    type: opponent ? BSlot.PlayerOpponent : BSlot.PlayerSelf
    spacing: 2.28
    render: light

    Rectangle { anchors.fill: parent; radius: 22; color: "#28000000"; border { width: 2; color: "#24d9b466" } }
    SlotLight { id: light; hostile: root.opponent; opacity: 0.7 }
}
