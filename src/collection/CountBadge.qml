import QtQuick
import Dravik

// How many the player owns. Link it and its `label`.
Picture {
    id: root

    property alias label: count
    property string iconName: "cards"

    width: Math.max(height * 2.4, count.implicitWidth + height * 1.6)
    height: 44

    Well { anchors.fill: parent; radius: height / 2; border.color: Theme.brassDark }
    Row {
        anchors.centerIn: parent
        spacing: 8

        Icon { anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: root.height * 0.72; grey: root.grey }
        Label { id: count; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: root.height * 0.62; font.bold: true }
    }
}
