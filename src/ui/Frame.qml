import QtQuick
import Dravik

// A panel's face: night blue in a brass frame. It keeps the pointer from what lies beneath.
Rectangle {
    id: root

    property alias blocks: blocker.visible

    radius: 18
    border.width: 3
    border.color: Theme.brassDark
    gradient: Gradient {
        GradientStop { position: 0; color: "#1b2745" }
        GradientStop { position: 1; color: "#0f1629" }
    }

    Blocker { id: blocker }
    Rectangle {
        anchors { fill: parent; margins: 9 }
        radius: root.radius - 7
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(Theme.brass, 0.16)
    }
    Repeater {
        model: 4

        Rectangle {
            x: (index % 2 ? root.width - 16 : 16) - width / 2
            y: (index < 2 ? 16 : root.height - 16) - height / 2
            width: 8
            height: 8
            rotation: 45
            antialiasing: true
            color: Theme.brass
        }
    }
}
