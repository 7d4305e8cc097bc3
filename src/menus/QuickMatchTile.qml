import QtQuick
import Dravik

MenuTile {
    id: root

    tint: "#3a1214"

    Picture { id: dragon; width: root.height * 1.25; height: root.height; source: "art/cards/kaldrax.svg"; mode: Picture.Crop; radius: 18 }
    Rectangle {
        x: dragon.width - 130
        width: root.width - x
        height: root.height
        radius: 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(root.tint, 0) }
            GradientStop { position: 0.16; color: root.tint }
            GradientStop { position: 1; color: "#1c1020" }
        }
    }
    Particles { x: 60; y: root.height - 30; width: root.width - 120; height: 10; rate: 9; life: 2600; size: 16; speed: 60; spread: 25; color: Theme.ember }
    Column {
        x: dragon.width
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 20

        Title { width: parent.width; height: 100; centered: true; text: root.text; font.pixelSize: 84 }
        Label { width: parent.width; centered: true; text: "Find an opponent and duel now"; color: Theme.parchment }
        Item { width: 1; height: 28 }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            height: 88
            brass: true
            lit: root.lit
            down: root.down

            Row {
                anchors.centerIn: parent
                spacing: 16

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "swords"; size: 56 }
                Title { anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 3 } text: "Battle"; color: Theme.ink; font.pixelSize: 46 }
            }
        }
    }
}
