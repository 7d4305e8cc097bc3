import QtQuick
import QtQuick.Layouts
import Dravik

TournamentDataController {
    id: root

    component Price: Well {
        property alias iconName: coin.name
        property alias label: amount

        Layout.fillWidth: true
        implicitHeight: 92

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { id: coin; anchors.verticalCenter: parent.verticalCenter; size: 48 }
            Label { id: amount; width: 88; height: 72; markup: true; fit: true; wrapMode: Text.NoWrap; font.pixelSize: 26; font.weight: Font.DemiBold }
        }
    }

    objectName: title.text
    width: 430
    height: 800

    _view: details

    TournamnetDetailsView {
        id: details
        anchors.fill: parent

        _icon: icon
        _title: title
        _description: description
        _USDTprice: usdt.label
        _ZKTprice: zkt.label
        _SelectButton: select
        handler: actions

        Frame { anchors.fill: parent; blocks: false }
        Picture { x: (parent.width - width) / 2; y: -44; width: 320; height: 320; source: "art/ui/spark.svg"; color: "#50d9b466" }

        ColumnLayout {
            anchors { fill: parent; margins: 36 }
            spacing: 14

            Icon { id: icon; Layout.alignment: Qt.AlignHCenter; name: "trophy"; size: 150 }
            Heading { id: title; Layout.fillWidth: true; Layout.preferredHeight: 56; centered: true; fit: true }
            Divider {}
            Label { id: description; Layout.fillWidth: true; Layout.fillHeight: true; centered: true; font.pixelSize: 26 }
            Caption { Layout.alignment: Qt.AlignHCenter; text: "Entry price" }
            RowLayout {
                spacing: 12

                Price { id: usdt; iconName: "usdt" }
                Price { id: zkt; iconName: "zkt" }
            }
            Button { id: select; Layout.fillWidth: true; Layout.topMargin: 8; text: "Leaderboard"; iconName: "crown" }
            TournamentActions {
                id: actions
                Layout.fillWidth: true
                onJoinClicked: root.JoinTournament()
                onSubmitClicked: root.SetScore()
            }
        }
    }
}
