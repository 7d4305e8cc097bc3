import QtQuick
import Dravik

// Only with `clickable` does it take presses.
CardbackUI {
    id: root

    property bool clickable: false

    implicitWidth: 214
    implicitHeight: width * 600 / 428
    cardback_img: picture
    cardback_button: face
    default_icon: "art/cardbacks/brass.svg"

    Picture {
        id: picture
        anchors.fill: parent
        source: root.default_icon
        scale: face.down ? 0.98 : face.hovered ? 1.04 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    BareButton { id: face; anchors.fill: parent; visible: root.clickable && picture.visible }
}
