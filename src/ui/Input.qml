import QtQuick
import QtQuick.Templates as T
import Dravik

T.TextField {
    id: root

    readonly property string handleKind: "Input"
    property bool password: false
    property string iconName

    implicitWidth: 520
    implicitHeight: Theme.controlHeight
    leftPadding: iconName === "" ? 24 : 76
    rightPadding: 24
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password ? TextInput.Password : TextInput.Normal
    color: Theme.text
    selectionColor: Theme.brassDark
    selectedTextColor: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.body
    selectByMouse: true
    hoverEnabled: true
    // Screens move the focus themselves.
    activeFocusOnTab: false
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Well { lit: root.hovered; focused: root.activeFocus }

    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: 40 }
    Label {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Qt.darker(Theme.muted, 1.25)
        font: root.font
        wrapMode: Text.NoWrap
    }
}
