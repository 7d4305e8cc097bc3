import QtQuick
import Dravik

// A pack on the shop's shelf.
PackUI {
    id: root

    width: 440
    height: 700
    collider: true
    pack_img: picture
    pack_title: name
    pack_cost: price.label
    pack_quantity: badge.label
    quantity_bar: badge

    Frame { anchors.fill: parent; blocks: false; border.color: root.hovered ? Theme.brassLight : Theme.brassDark }
    Icon { anchors.centerIn: picture; name: "spark"; size: 620; color: Theme.brass; opacity: root.hovered ? 0.9 : 0.45 }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: 342
        height: 480
        scale: root.pressed ? 0.97 : root.hovered ? 1.04 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    CountBadge { id: badge; anchors { right: parent.right; top: parent.top; margins: 24 } height: 56; iconName: "pack" }
    Heading { id: name; x: 24; y: 540; width: parent.width - 48; height: 56; centered: true; fit: true }
    Chip { id: price; anchors.horizontalCenter: parent.horizontalCenter; y: 606; iconName: "usdt" }
}
