import QtQuick
import Dravik

// A secret, as both players see it.
Picture {
    anchors.fill: parent
    source: "art/cardbacks/tide.svg"

    Icon { anchors.centerIn: parent; name: "secret"; size: 220 }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 220
        height: 64
        radius: Theme.radius
        color: Theme.night
        border { width: 2; color: Theme.brass }

        Heading { anchors.centerIn: parent; text: "Secret" }
    }
}
