import QtQuick
import Dravik

// Lies beneath a player's avatar.
BoardSlotPlayer {
    objectName: opponent ? "other_zone" : "own_zone"
    width: 240
    height: 240
    collider: true
    render: light

    Picture { id: light; anchors { fill: parent; margins: -12 } source: "art/fx/ring.svg"; color: "#ff6a50" }
}
