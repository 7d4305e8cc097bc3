import QtQuick
import Dravik

Picture {
    width: 220
    height: 250
    source: "art/fx/ice.svg"

    NumberAnimation on opacity { from: 0; to: 1; duration: 400 }
}
