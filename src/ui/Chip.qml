import QtQuick
import Dravik

// An icon and an amount: Chip { iconName: "coin" }. Link its `label`.
Well {
    id: root

    property string iconName
    property alias text: amount.text
    property alias label: amount

    implicitWidth: Math.max(140, amount.x + amount.implicitWidth + 26)
    implicitHeight: 60
    radius: height / 2

    Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: root.height - 14 }
    Label { id: amount; x: root.height + 6; anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold }
}
