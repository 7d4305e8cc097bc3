import QtQuick
import Dravik

// Up to four stars, centred.
CardUiLevel {
    id: root

    property real size: 62

    _stars: row

    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.size / 16

        Repeater { model: 4; Icon { name: "star"; size: root.size; visible: false } }
    }
}
