import QtQuick
import Dravik

DropdownValue {
    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    dropdown: control

    Dropdown { id: control; anchors.fill: parent }
}
