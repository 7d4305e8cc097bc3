import QtQuick
import QtQuick.Layouts
import Dravik

// Says why a form was refused. It keeps its room while empty, so that nothing jumps.
Label {
    Layout.fillWidth: true
    Layout.preferredHeight: 68
    Layout.topMargin: -10
    Layout.bottomMargin: -10
    centered: true
    color: Theme.danger
    font.pixelSize: 26
}
