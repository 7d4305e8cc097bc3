import QtQuick
import Dravik

Item {
    id: root

    property real time

    NumberAnimation on time { from: 0; to: 1; duration: 2600; loops: Animation.Infinite }

    Repeater {
        model: 3

        Numeral {
            required property int index
            readonly property real age: (root.time + index / 3) % 1

            x: age * 60
            y: -50 - age * 90
            scale: 0.5 + age * 0.7
            opacity: Math.sin(age * Math.PI)
            text: "Z"
            color: "#d6e4ff"
            font.pixelSize: 56
        }
    }
}
