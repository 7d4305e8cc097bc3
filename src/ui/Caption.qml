import QtQuick
import Dravik

Label {
    color: Theme.muted
    font.pixelSize: Theme.small
}
