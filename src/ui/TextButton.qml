import QtQuick
import Dravik

// A lesser action, written like a link.
BareButton {
    id: root

    implicitWidth: caption.implicitWidth + 24
    implicitHeight: 60

    Label {
        id: caption
        anchors.centerIn: parent
        text: root.text
        color: root.down ? Theme.brassDark : root.hovered ? Theme.brassLight : Theme.brass
        font.pixelSize: 26
        font.underline: root.hovered
    }
}
