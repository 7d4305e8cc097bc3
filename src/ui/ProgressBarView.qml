import QtQuick
import Dravik

ProgressBar {
    implicitWidth: 400
    implicitHeight: 28
    fill: bar

    Well { anchors.fill: parent; radius: height / 2 }
    Picture { id: bar; anchors { fill: parent; margins: 4 } source: "art/ui/bar.svg"; mode: Picture.Stretch; radius: height / 2 }
}
