import QtQuick
import Dravik

// A number on a gem, placed by its centre.
Picture {
    id: root

    property point centre
    property real size
    property alias label: number

    x: centre.x - size / 2
    y: centre.y - size / 2
    width: size
    height: size

    // A shadow: the text's own outline is too fine on a card in the hand.
    Numeral {
        anchors { centerIn: parent; verticalCenterOffset: root.size * 0.03; horizontalCenterOffset: root.size * 0.015 }
        opacity: number.opacity * number.color.a
        text: number.text
        font: number.font
        color: styleColor
    }
    Numeral {
        id: number
        anchors.centerIn: parent
        font.pixelSize: root.size * (text.length > 1 ? 0.5 : 0.6)
    }
}
