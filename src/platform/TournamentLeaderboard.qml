import QtQuick
import QtQuick.Layouts
import Dravik

LeaderBoardPanelController {
    id: root

    signal back

    component Page: Frame {
        default property alias items: column.data

        Layout.fillHeight: true
        data: ColumnLayout { id: column; anchors { fill: parent; margins: 40 } spacing: 14 }
    }

    component Fact: RowLayout {
        property alias iconName: icon.name
        property alias caption: what.text
        property alias label: value

        Layout.fillHeight: false
        spacing: 14

        Icon { id: icon; size: 44 }
        Caption { id: what }
        Label {
            id: value
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            font.weight: Font.DemiBold
            fit: true

            Caption { anchors { right: parent.right; verticalCenter: parent.verticalCenter } visible: value.text === ""; text: "\u2013" }
        }
    }

    component TopRow: LeaderBoardRandData {
        id: row

        property int place
        property color metal

        Layout.fillWidth: true
        implicitHeight: 96

        _root: row
        _icon: crown
        _userName: name
        _userScore: score

        Well { anchors.fill: parent; border.color: row.metal }
        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 28 }
            spacing: 18

            Heading { Layout.preferredWidth: 28; text: row.place; color: row.metal; centered: true; font.family: Theme.textFont }
            Icon { id: crown; name: "crown"; size: 56; grey: row.place > 1; color: row.place > 1 ? row.metal : "white" }
            Label { id: name; Layout.fillWidth: true; wrapMode: Text.NoWrap; font.pixelSize: 32 }
            Numeral { id: score; font.pixelSize: 36 }
        }
    }

    anchors.fill: parent
    visible: false

    _boardPanelView: view

    LeaderBoardPanelView {
        id: view
        anchors { fill: parent; margins: Theme.margin; topMargin: 24 }

        laderboardData: top_rows
        _title: title
        _TournamentName: tournament_name
        _TournamentAvailableTill: ends.label
        _TournamentPrice: price.label
        _TournamentDescription: description
        _tournamentIcon: icon
        handler: actions
        ranksObjects: [first_prize.label, second_prize.label, third_prize.label]
        _AvatarIcon: avatar
        _profileName: own_name
        _profileRank: own_rank.label
        _profileScore2: own_score.label
        _profileUSDT: own_usdt.label
        _profileZkt: own_zkt.label
        _back: to_list
        loading: loading
        leaderBoadIsNull: nobody

        Button { id: to_list; text: "All tournaments"; iconName: "back"; onClicked: root.back() }
        Title {
            id: title
            anchors { left: to_list.right; right: parent.right; leftMargin: 24; rightMargin: to_list.width + 24 }
            height: to_list.height
            visible: pages.visible
            centered: true
        }
        LoadingSpinner { id: loading; anchors.centerIn: parent }

        RowLayout {
            id: pages
            anchors { fill: parent; topMargin: to_list.height + 24 }
            visible: !loading.visible
            spacing: 24

            Page {
                Layout.preferredWidth: 600

                Icon { id: icon; Layout.alignment: Qt.AlignHCenter; name: "trophy"; size: 170 }
                Heading { id: tournament_name; Layout.fillWidth: true; Layout.preferredHeight: 56; centered: true; fit: true }
                Divider {}
                Label { id: description; Layout.fillWidth: true; Layout.fillHeight: true; centered: true }
                Fact { id: ends; iconName: "hourglass"; caption: "Ends" }
                Fact { id: price; iconName: "wallet"; caption: "Entry" }
                TournamentActions { id: actions; Layout.fillWidth: true; Layout.topMargin: 14 }
            }
            Page {
                Layout.fillWidth: true

                Heading { Layout.alignment: Qt.AlignHCenter; text: "Best players" }
                Divider {}
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        id: top_rows
                        y: 8
                        width: parent.width
                        spacing: 14

                        TopRow { objectName: "first"; place: 1; metal: Theme.brass }
                        TopRow { objectName: "second"; place: 2; metal: "#d5dcec" }
                        TopRow { objectName: "third"; place: 3; metal: "#e0a070" }
                    }
                    Label { id: nobody; anchors.fill: parent; centered: true; color: Theme.muted; text: "No scores yet. Be the first." }
                }
                Heading { Layout.alignment: Qt.AlignHCenter; text: "Prizes" }
                Divider {}
                Fact { id: first_prize; iconName: "gift"; caption: "First" }
                Fact { id: second_prize; iconName: "gift"; caption: "Second" }
                Fact { id: third_prize; iconName: "gift"; caption: "Third" }
            }
            Page {
                Layout.preferredWidth: 460

                Icon { id: avatar; Layout.alignment: Qt.AlignHCenter; name: "user"; size: 170 }
                Heading { id: own_name; Layout.fillWidth: true; Layout.preferredHeight: 56; centered: true; fit: true }
                Divider {}
                Fact { id: own_rank; Layout.topMargin: 14; iconName: "crown"; caption: "Your rank" }
                Fact { id: own_score; iconName: "swords"; caption: "Your score" }
                Item { Layout.fillHeight: true }
                Heading { Layout.alignment: Qt.AlignHCenter; text: "Wallet" }
                Divider {}
                Fact { id: own_usdt; iconName: "usdt"; caption: "USDT" }
                Fact { id: own_zkt; iconName: "zkt"; caption: "ZKT" }
            }
        }
    }
}
