import QtQuick
import QtQuick.Layouts
import Dravik

CardZoomPanelUpgrade {
    id: root

    readonly property bool highest: level >= 4

    implicitWidth: 760
    implicitHeight: 330

    upgrade_cost: cost
    _upgradeButton: upgrade
    _chargeButton: charge
    _refreshButton: refresh
    trade_error: error
    loading: waiting

    component Stars: Row {
        property int lit

        Repeater { model: 4; Icon { name: index < parent.lit ? "star" : "star_empty"; size: 42 } }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 88

            RowLayout {
                anchors { fill: parent; leftMargin: 20; rightMargin: 24 }
                spacing: 10

                Stars { lit: root.level }
                Icon { visible: !root.highest; name: "arrow_right"; size: 36 }
                Stars { visible: !root.highest; lit: root.level + 1 }
                Label { id: cost; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; wrapMode: Text.NoWrap; fit: true; color: Theme.brassLight; font.weight: Font.DemiBold }
            }
        }
        RowLayout {
            spacing: 14

            Caption { text: "You have"; font.pixelSize: 26 }
            Chip { iconName: "zkt"; text: root.currentZKT + " ZKT"; label.font.pixelSize: 26 }
            Chip { iconName: "xp"; text: root.currentXP + " XP"; label.font.pixelSize: 26 }
            Item { Layout.fillWidth: true }
            Spinner { id: waiting; Layout.preferredWidth: 60; Layout.preferredHeight: 60; visible: false }
            RoundButton { id: refresh; Layout.preferredWidth: 68; Layout.preferredHeight: 68; iconName: "refresh" }
        }
        Label { id: error; Layout.fillWidth: true; Layout.fillHeight: true; centered: true; fit: true; color: root.highest ? Theme.parchment : Theme.danger; font.pixelSize: 26 }
        RowLayout {
            visible: !root.highest
            spacing: Theme.gap

            Button { id: charge; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Top Up"; iconName: "wallet" }
            Button { id: upgrade; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Upgrade"; iconName: "star"; primary: true }
        }
    }
}
