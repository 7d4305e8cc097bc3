import QtQuick
import QtQuick.Layouts
import Dravik

MatchmakingPanel {
    id: root

    property alias spinner: spinner

    anchors.fill: parent
    text: dialog.titleLabel
    players_txt: players
    code_txt: code

    Dialog {
        id: dialog

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 250

            Spinner { id: spinner; anchors.centerIn: parent; width: 250; height: 250 }
            Icon { anchors.centerIn: parent; name: "swords"; size: 110 }
        }
        Caption { Layout.fillWidth: true; visible: code.text !== ""; centered: true; text: "Your friend joins with the code" }
        Label {
            id: code
            Layout.fillWidth: true
            visible: text !== ""
            centered: true
            wrapMode: Text.NoWrap
            color: Theme.brassLight
            font { pixelSize: 64; weight: Font.Bold; letterSpacing: 8 }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            opacity: players.text === "" ? 0 : 1
            spacing: 12

            Label { text: "Players"; color: Theme.muted }
            Label { id: players; font.weight: Font.DemiBold }
        }
        Button { id: cancel_search; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 300; text: "Cancel"; onClicked: root.OnClickCancel() }
    }
}
