import QtQuick
import Dravik

// The sunken face of a field.
Rectangle {
    property bool lit: false
    property bool focused: false

    radius: Theme.radius
    color: Theme.well
    border.width: 2
    border.color: focused ? Theme.brassLight : lit ? Theme.brassDark : Theme.line

    Behavior on border.color { ColorAnimation { duration: Theme.quick } }
}
