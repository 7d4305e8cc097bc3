import QtQuick
import Dravik

Item {
    id: root

    property bool rushing: true

    Particles {
        anchors.centerIn: parent
        width: 190
        height: 200
        playing: root.rushing
        source: "art/fx/shard.svg"
        color: "#ffe9c0"
        rate: 50
        life: 260
        size: 46
        speed: 420
        glow: 0.8
    }
    Timer { running: true; interval: 420; onTriggered: root.rushing = false }
}
