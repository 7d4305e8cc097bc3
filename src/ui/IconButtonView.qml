import QtQuick
import Dravik

IconButton {
    id: root

    property alias source: picture.source
    // Of the picture: half its size crops a square one to a disc.
    property alias radius: picture.radius

    implicitWidth: 84
    implicitHeight: 84
    button: face
    active_img: ring

    BareButton {
        id: face
        anchors.fill: parent
        background: Well { radius: height / 2; lit: face.hovered }

        Picture {
            id: picture
            anchors { fill: parent; margins: root.height * 0.1 }
            opacity: ring.visible || face.hovered ? 1 : 0.7
            scale: face.down ? 0.92 : 1
        }
        Rectangle {
            id: ring
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border { width: 5; color: Theme.brassLight }
        }
    }
}
