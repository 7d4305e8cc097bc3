import QtQuick
import Dravik

// Shows that something is being waited for.
Item {
    id: root

    property real phase: 0

    implicitWidth: 96
    implicitHeight: 96

    NumberAnimation on phase { from: 0; to: 8; duration: 1000; loops: Animation.Infinite; running: root.visible }

    Repeater {
        model: 8

        Rectangle {
            readonly property real age: (root.phase - index + 8) % 8 / 8

            x: root.width * (0.5 + 0.38 * Math.sin(index * Math.PI / 4)) - width / 2
            y: root.height * (0.5 - 0.38 * Math.cos(index * Math.PI / 4)) - height / 2
            width: root.width * 0.16
            height: width
            rotation: 45
            antialiasing: true
            color: Theme.brass
            opacity: 1 - 0.85 * age
            scale: 1 - 0.4 * age
        }
    }
}
