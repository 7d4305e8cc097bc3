import QtQuick
import Dravik

// The dots from the acting card to the pointer, and the sight at their end.
Item {
    MouseLineFX {
        id: line
        anchors.fill: parent
        // A tap on a card is not yet an aim, and a button must stay readable.
        opacity: on_button ? 0 : Math.min(1, Math.max(0, dot_count - 3) / 2)
        dot_spacing: 0.32
        dot_template: Rectangle {
            width: 19
            height: 19
            radius: 10
            color: "#ffd98a"
            border { width: 3; color: "#1a0c08" }
        }
    }
    MouseFX {
        speed: 40
        opacity: marker.visible ? 0 : line.opacity

        Picture { anchors.centerIn: parent; width: 84; height: 84; source: "art/fx/sight.svg" }
    }
    AimTargetFX {
        fx: marker

        Picture {
            id: marker
            anchors.centerIn: parent
            width: 120
            height: 120
            source: "art/fx/sight.svg"

            RotationAnimation on rotation { running: marker.visible; from: 0; to: 90; duration: 1200; loops: -1 }
        }
    }
}
