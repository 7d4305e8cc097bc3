import QtQuick
import Dravik

Picture {
    width: 236
    height: 286
    source: "art/fx/guard.svg"

    NumberAnimation on scale { from: 1.25; to: 1; duration: 300; easing.type: Easing.OutCubic }
}
