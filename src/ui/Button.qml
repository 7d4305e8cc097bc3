import QtQuick
import Dravik

// `primary` for the one thing a screen wants done, `danger` for what cannot be undone. With no text it is square.
BareButton {
    id: root

    property bool primary: false
    property bool danger: false
    property string iconName
    property int fontSize: 34
    property alias label: caption

    implicitHeight: Theme.controlHeight
    implicitWidth: text === "" ? implicitHeight : Math.max(200, caption.implicitWidth + iconRoom + 72)
    readonly property real iconRoom: iconName === "" ? 0 : height * 0.58 + 14

    background: Plate {
        brass: root.primary && root.enabled
        tint: root.danger ? "#6e2622" : Theme.raised
        lit: root.hovered && root.enabled
        down: root.down
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.down ? 2 : 0
        spacing: 14

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.iconName
            size: root.height * 0.58
        }
        Title {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: font.pixelSize * 0.06
            visible: text !== ""
            width: Math.min(implicitWidth, root.width - root.iconRoom - 24)
            text: root.text
            color: root.primary && root.enabled ? Theme.ink : Theme.text
            font.pixelSize: root.fontSize
            fit: true
        }
    }
}
