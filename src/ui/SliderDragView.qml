import QtQuick
import Dravik

SliderDrag {
    property alias stepSize: control.stepSize

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    slider: control

    Slider { id: control; anchors.fill: parent; stepSize: 1 }
}
