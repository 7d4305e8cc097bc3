import QtQuick
import Dravik

Item {
    z: 3

    Rectangle {
        anchors.centerIn: parent
        width: 1920
        height: 1200
        color: "#0c0507"

        NumberAnimation on opacity { from: 0; to: 0.5; duration: 900 }
    }
    Particles {
        anchors.centerIn: parent
        width: 1920
        height: 1200
        source: "art/fx/smoke.svg"
        color: "#b8b0ac"
        glow: 0
        rate: 50
        life: 3500
        size: 24
        endSize: 16
        speed: 70
        angle: 100
        spread: 20
    }
    FxBanner {
        text: "Defeat"
        tone: Theme.danger
        height: 220
        hold: 1400

        Icon { id: crown; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } name: "crown"; size: 150; rotation: -18 }
        RPMat { image: crown }
    }
}
