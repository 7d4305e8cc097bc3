import QtQuick
import Dravik

Label {
    color: Theme.brassLight
    font.family: Theme.titleFont
    font.pixelSize: Theme.title
    font.bold: true
    wrapMode: Text.NoWrap
}
