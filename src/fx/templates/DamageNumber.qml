import QtQuick
import Dravik

DamageFX {
    z: 1
    text_value: number

    FaceFX {
        id: mark
        type: FaceFX.FaceCamera
        y: -20
        scale: 0.2

        Picture { anchors.centerIn: parent; width: 150; height: 150; source: "art/fx/splash.svg" }
        Numeral { id: number; anchors.centerIn: parent; font.pixelSize: 68 }
    }
    SequentialAnimation {
        running: true

        NumberAnimation { target: mark; property: "scale"; to: 1; duration: 220; easing { type: Easing.OutBack; overshoot: 3 } }
        PauseAnimation { duration: 550 }
        ParallelAnimation {
            NumberAnimation { target: mark; property: "y"; to: -90; duration: 400; easing.type: Easing.InQuad }
            NumberAnimation { target: mark; property: "opacity"; to: 0; duration: 400 }
        }
    }
}
