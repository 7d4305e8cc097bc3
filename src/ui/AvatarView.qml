import QtQuick
import Dravik

// A round portrait in a brass ring. Only with `clickable` does it take presses.
AvatarUI {
    id: root

    property bool clickable: false

    implicitWidth: 120
    implicitHeight: 120
    avatar_img: picture
    avatar_button: face
    default_icon: "art/ui/user.svg"

    Rectangle { anchors.fill: parent; visible: picture.visible; radius: width / 2; color: Theme.well }
    Picture { id: picture; anchors { fill: parent; margins: 2 } source: root.default_icon; radius: width / 2 }
    Rectangle {
        anchors.fill: parent
        visible: picture.visible
        radius: width / 2
        color: face.down ? "#40000000" : "transparent"
        border.width: Math.max(3, width * (face.hovered ? 0.05 : 0.035))
        border.color: face.hovered ? Theme.brassLight : Theme.brass
    }
    BareButton { id: face; anchors.fill: parent; visible: root.clickable && picture.visible }
}
