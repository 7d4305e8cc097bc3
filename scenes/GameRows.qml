import QtQuick
import Dravik

// The glade: each side's cards stand packed in the middle of its row.
MatchTable {
    arena: "art/arenas/glade.svg"

    PackedRow { anchors { centerIn: parent; verticalCenterOffset: -rowOffset } opponent: true }
    PackedRow { anchors { centerIn: parent; verticalCenterOffset: rowOffset } }
}
