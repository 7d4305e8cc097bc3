import QtQuick
import Dravik

// The great hall: five fixed slots a side.
MatchTable {
    arena: "art/arenas/hall.svg"

    SlotRow { anchors { centerIn: parent; verticalCenterOffset: -rowOffset } opponent: true }
    SlotRow { anchors { centerIn: parent; verticalCenterOffset: rowOffset } }
}
