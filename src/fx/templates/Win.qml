import QtQuick
import Dravik

Item {
    z: 3

    Picture {
        anchors.centerIn: parent
        width: 1000
        height: 1000
        source: "art/fx/rays.svg"
        color: "#ffd777"

        NumberAnimation on scale { from: 0.2; to: 1.7; duration: 700; easing.type: Easing.OutCubic }
        RotationAnimation on rotation { from: 0; to: 360; duration: 40000; loops: -1 }
    }
    Repeater {
        model: [Theme.brassLight, Theme.ember, Theme.grove, Theme.tide]

        FxBurst {
            required property color modelData

            area: 200
            burst: 40
            source: "art/fx/confetti.svg"
            color: modelData
            glow: 0
            size: 34
            endSize: 26
            speed: 620
            spread: 100
            gravity: 520
            life: 2800
        }
    }
    FxBanner { text: "Victory"; height: 220; hold: 1400 }
}
