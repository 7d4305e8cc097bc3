import QtQuick
import Dravik

CollectionCard {
    id: root

    width: 256
    height: face.height + 50
    hoverable: true
    card_ui: face
    quantity_bar: badge
    quantity: badge.label
    _outOfStock: sold_out

    CardFace {
        id: face
        width: root.width
        scale: pressed ? 0.97 : root.hovered ? 1.04 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Plate {
            id: sold_out
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: 200
            height: 52
            rotation: -8
            antialiasing: true
            tint: "#6e2622"

            Heading { anchors { centerIn: parent; verticalCenterOffset: 2 } text: "Sold out"; font.pixelSize: 32 }
        }
    }
    CountBadge { id: badge; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    Caption { anchors.centerIn: badge; visible: !badge.visible; text: "Not owned" }
}
