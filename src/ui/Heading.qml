import QtQuick
import Dravik

Title {
    font.pixelSize: Theme.heading
}
