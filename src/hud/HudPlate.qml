import QtQuick
import Dravik

// The dark ground under text that stands on the table. It takes no presses.
Rectangle {
    property bool lit: false

    radius: 16
    color: Qt.alpha(Theme.night, 0.88)
    border.width: lit ? 3 : 2
    border.color: lit ? Theme.brass : Qt.alpha(Theme.brassDark, 0.8)

    Behavior on border.color { ColorAnimation { duration: 250 } }
}
