import QtQuick
import QtQuick.Templates as T
import Dravik

T.CheckBox {
    id: root

    readonly property string handleKind: "Toggle"
    property alias label: caption

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: 60
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    Well {
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 9
        scale: root.down ? 0.92 : 1
        focused: root.hovered
        border.color: focused ? Theme.brassLight : Theme.brassDark

        Icon { anchors.centerIn: parent; visible: root.checked; name: "check"; size: 36 }
    }
    Label { id: caption; x: 60; anchors.verticalCenter: parent.verticalCenter; text: root.text; font.pixelSize: 28 }
}
