import QtQuick
import Dravik

Picture {
    width: 256
    height: 280
    source: "art/fx/bubble.svg"
    mode: Picture.Stretch
    color: "#ffd777"

    SequentialAnimation on opacity {
        loops: Animation.Infinite

        NumberAnimation { from: 0.65; to: 1; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0.65; duration: 1100; easing.type: Easing.InOutSine }
    }
}
