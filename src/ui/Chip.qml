import QtQuick
import Dravik

// An icon and an amount: Chip { iconName: "coin" }. Link its `label`.
Well {
    id: root

    property string iconName
    property alias text: amount.text
    property alias label: amount
    // The amount is being brought up to date, and is not to be believed meanwhile.
    property bool busy: false

    implicitWidth: Math.max(140, amount.x + amount.implicitWidth + 26)
    implicitHeight: 60
    radius: height / 2

    Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; visible: !root.busy; name: root.iconName; size: root.height - 14 }
    Spinner { x: 8; anchors.verticalCenter: parent.verticalCenter; visible: root.busy; width: root.height - 14; height: width }
    Label {
        id: amount
        x: root.height + 6
        anchors.verticalCenter: parent.verticalCenter
        color: root.busy ? Theme.muted : Theme.text
        font.weight: Font.DemiBold
        font.italic: root.busy
    }
}
