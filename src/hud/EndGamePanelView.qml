import QtQuick
import QtQuick.Layouts
import Dravik

EndGamePanel {
    id: root

    component Ring: Rectangle {
        anchors { fill: parent; margins: -7 }
        z: -1
        radius: width / 2
        color: Theme.well
        border { width: 7; color: Theme.brass }
    }
    component Name: Heading {
        y: 282
        width: 380
        centered: true
        fontSizeMode: Text.HorizontalFit
        color: Theme.text
    }
    component Gain: Row {
        property alias icon: picture.name
        property alias text: amount.text

        spacing: 12

        Icon { id: picture; size: 60 }
        Label { id: amount; height: 60; font.pixelSize: 36; font.bold: true }
    }

    anchors.fill: parent
    winner_text: dialog.titleLabel
    winner_glow: glow
    player_name: own_name
    other_name: their_name
    player_avatar: own_face
    other_avatar: their_face
    coins_text: prizes
    xp_text: experience

    onVisibleChanged: if (visible) RefreshRewards()

    Dialog {
        id: dialog
        boxWidth: 960
        titleLabel.font.pixelSize: Theme.huge

        Item {
            Layout.fillWidth: true
            implicitHeight: 336

            Item {
                id: glow
                width: 220
                height: 220

                RoundGlow {}
                Particles { anchors.fill: parent; rate: 26; speed: 110; life: 1400 }
            }
            Picture { id: own_face; x: 80; y: 40; width: 220; height: 220; radius: 110; source: "art/ui/user.svg"; Ring {} }
            Picture { id: their_face; x: 564; y: 40; width: 220; height: 220; radius: 110; source: "art/ui/user.svg"; Ring {} }
            Icon { x: glow.x + 60; y: glow.y - 66; visible: glow.visible; name: "crown"; size: 100 }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 96; name: "swords"; size: 110 }
            Name { id: own_name }
            Name { id: their_name; x: 484 }
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: winnings.height + 36
            visible: prizes.text !== "" || root.target_coins > 0 || root.target_xp > 0

            RowLayout {
                id: winnings
                anchors.centerIn: parent
                spacing: 110

                // What the match was played for, and beside it what reached the account: the one heads the
                // other, so that an amount in both is not read as twice won.
                ColumnLayout {
                    visible: prizes.text !== ""
                    spacing: 8

                    Caption { text: "The match's prize" }
                    RowLayout {
                        spacing: 28

                        Icon { name: "trophy"; size: 84 }
                        Label { id: prizes; visible: false }
                        // The same lines without their carriage returns and the last break, which would take up room.
                        Label {
                            id: prize_lines
                            text: prizes.text.trim().replace(/\r/g, "")
                            wrapMode: Text.NoWrap
                            elide: Text.ElideNone
                            font.pixelSize: 34
                            font.bold: true
                        }
                    }
                }
                ColumnLayout {
                    visible: root.reward_loaded
                    spacing: 8

                    Caption { text: "Added to your account" }
                    Gain { visible: root.target_coins > 0; icon: "coin"; text: "+" + root.target_coins + " coins" }
                    Gain { visible: root.target_xp > 0; icon: "xp"; text: "+" + root.target_xp + " XP" }
                    Label { id: experience; visible: text !== "" }
                }
            }
        }
        Button { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 8; implicitWidth: 360; primary: true; text: "Continue"; onClicked: root.OnClickQuit() }
    }
}
