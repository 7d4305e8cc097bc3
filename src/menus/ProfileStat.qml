import QtQuick
import QtQuick.Layouts
import Dravik

// One figure of the profile. Link its `label`.
Well {
    id: root

    property string iconName
    property string title
    property alias label: figure

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: 72 }
    Column {
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 16

        Caption { text: root.title; font.pixelSize: 26 }
        Label { id: figure; width: parent.width; height: 56; fit: true; wrapMode: Text.NoWrap; font.pixelSize: 44; font.weight: Font.Bold }
    }
}
