import QtQuick
import Dravik

OptionSelectorImage {
    id: root

    implicitWidth: 320
    implicitHeight: 140
    select_img: picture

    Stepper {
        onLess: root.OnClickLeft()
        onMore: root.OnClickRight()

        Picture { id: picture; anchors { fill: parent; margins: 10 } }
    }
}
