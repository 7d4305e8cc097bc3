import QtQuick
import Dravik

// Tab { text: "Shop"; iconName: "shop"; group: "menu"; ui_panel: shop }
TabButton {
    id: root

    property string text
    property string iconName
    readonly property alias face: face

    implicitWidth: row.implicitWidth + 64
    implicitHeight: Theme.controlHeight
    button: face
    highlight: mark

    BareButton { id: face; anchors.fill: parent }
    Rectangle {
        id: mark
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.brass, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.brass, 0.26) }
        }

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 5; color: Theme.brass }
    }
    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: face.down ? 2 : 0
        spacing: 14
        opacity: !face.enabled ? Theme.disabledOpacity : root.active || face.hovered ? 1 : 0.75

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.iconName }
        Title {
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
            text: root.text
            color: root.active ? Theme.brassLight : Theme.text
            font.pixelSize: 34
        }
    }
}
