import QtQuick
import Dravik

WarningText {
    id: root

    width: words.implicitWidth + 140
    height: 84
    warning_audio: "sound/warning.ogg"
    text: words
    animator: fade

    HudPlate { anchors.fill: parent; radius: height / 2; color: "#f0401512"; border.color: Theme.danger }
    Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "warning"; size: 52 }
    Heading { id: words; x: 96; y: 3; height: parent.height; color: Theme.text }
    TriggerAnimator {
        id: fade

        SequentialAnimation {
            objectName: "play"
            NumberAnimation { target: root; property: "scale"; from: 1.2; to: 1; duration: 160; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 1300 }
            NumberAnimation { target: root; property: "opacity"; from: 1; to: 0; duration: 500 }
        }
    }
}
