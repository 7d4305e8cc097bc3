import QtQuick
import Dravik

TriggerAnimator {
    width: 64
    height: 64

    children: SecretIconUI {
        id: icon
        anchors.fill: parent
        hoverable: true

        Icon { name: "secret"; size: 64; scale: icon.hovered ? 1.12 : 1 }
    }

    ParallelAnimation {
        objectName: "appear"
        NumberAnimation { target: icon; property: "scale"; from: 2.4; to: 1; duration: 450; easing.type: Easing.OutBack }
        NumberAnimation { target: icon; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    SequentialAnimation {
        objectName: "reveal"
        PropertyAction { target: icon; property: "opacity"; value: 1 }
        NumberAnimation { target: icon; property: "scale"; to: 1.9; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: icon; property: "scale"; to: 1; duration: 500; easing.type: Easing.InQuad }
    }
    SequentialAnimation {
        objectName: "reset"
        PropertyAction { target: icon; properties: "scale,opacity"; value: 1 }
    }
}
