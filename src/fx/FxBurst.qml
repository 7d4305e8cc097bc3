import QtQuick
import Dravik

// One burst of particles from a square of side `area` in the middle of an effect.
Particles {
    id: root

    property real area: 60

    anchors.centerIn: parent
    width: area
    height: area
    rate: 0
    burst: 20

    // An effect outlives its sparks by seconds, and an empty particle system still costs every frame.
    Timer { running: true; interval: root.life * 1.3 + 100; onTriggered: root.visible = false }
}
