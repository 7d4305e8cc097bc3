import QtQuick
import Dravik

// One way to play: a picture over its name (`text`) and a line about it.
MenuTile {
    id: root

    property alias art: picture.source
    property alias blurb: blurb.text

    Picture { id: picture; width: parent.width; height: width; radius: 18 }
    Rectangle {
        y: root.height - 210
        width: parent.width
        height: 210
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.tint, 0) }
            GradientStop { position: 0.45; color: root.tint }
        }
    }
    Heading { y: root.height - 134; width: parent.width; centered: true; text: root.text; font.pixelSize: 44 }
    Caption { id: blurb; x: 16; y: root.height - 80; width: parent.width - 32; height: 64; centered: true; color: Theme.parchment }
}
