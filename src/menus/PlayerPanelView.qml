import QtQuick
import QtQuick.Layouts
import Dravik

PlayerPanel {
    id: root

    required property bool web_account

    anchors.fill: parent

    player_name: name
    player_level: level.label
    avatar: portrait
    cardback: card_back
    elo: experience.label
    winrate: win_rate.label
    cards_all: cards.label
    victories: won.label
    defeats: lost.label
    deckRemainTime: deck_right.remaining
    leaderboardRemianTime: leaderboard_right.remaining
    deck_purchase: deck_right.button
    leaderboardPurchase: leaderboard_right.button
    purchase_log: purchase_error
    buttons_area: own_buttons
    account_button: account

    avatar_panel: avatar_chooser
    avatars: avatar_grid
    cardback_panel: cardback_chooser
    cardbacks: cardback_grid

    edit_panel: editor
    user_email: editor.email
    user_password_prev: editor.previousPassword
    user_password_new: editor.newPassword
    user_password_confirm: editor.repeatedPassword
    edit_change_email: editor.changeEmail
    edit_change_password: editor.changePassword
    resend_button: editor.resend
    confirm_button: editor.confirm
    edit_error: editor.error

    Backdrop { dim: 0.55 }
    Header {
        title: "Profile"
        onBack: root.Hide()

        RowLayout {
            id: own_buttons
            spacing: Theme.gap

            Button { id: wallet; visible: root.web_account; text: "Wallet"; iconName: "wallet"; onClicked: root.ShowWallet() }
            Button { id: friends; text: "Friends"; iconName: "friends"; onClicked: root.OnClickFriends() }
            Button { id: account; text: "Account"; iconName: "key"; onClicked: root.OnClickEdit() }
        }
    }

    RowLayout {
        anchors { centerIn: parent; verticalCenterOffset: Theme.headerHeight / 2 }
        width: parent.width - 128
        height: 880
        spacing: 36

        Frame {
            Layout.preferredWidth: 540
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: 36 }
                spacing: 12

                AvatarView { id: portrait; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 260; Layout.preferredHeight: 260 }
                Title { id: name; Layout.fillWidth: true; Layout.preferredHeight: 72; centered: true; fit: true }
                Button { id: change_avatar; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 400; Layout.preferredHeight: 72; enabled: own_buttons.visible; text: "Change Avatar"; iconName: "edit"; fontSize: 30; onClicked: root.OnClickAvatar() }
                Divider { Layout.topMargin: 12; Layout.bottomMargin: 12 }
                CardbackView { id: card_back; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 170; Layout.preferredHeight: 238 }
                Button { id: change_cardback; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 400; Layout.preferredHeight: 72; enabled: own_buttons.visible; text: "Change Card Back"; iconName: "edit"; fontSize: 30; onClicked: root.OnClickCardBack() }
            }
        }
        Frame {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: 36; bottomMargin: root.web_account ? 20 : 36 }
                spacing: 16

                Heading { text: "Record" }
                GridLayout {
                    columns: rights.visible ? 3 : 2
                    rowSpacing: 16
                    columnSpacing: 16

                    ProfileStat { id: level; title: "Level"; iconName: "star" }
                    ProfileStat { id: experience; title: "Experience"; iconName: "xp" }
                    ProfileStat { id: cards; title: "Cards"; iconName: "cards" }
                    ProfileStat { id: won; title: "Victories"; iconName: "trophy" }
                    ProfileStat { id: lost; title: "Defeats"; iconName: "skull" }
                    ProfileStat { id: win_rate; title: "Win rate"; iconName: "target" }
                }
                ColumnLayout {
                    id: rights
                    Layout.fillHeight: false
                    visible: root.web_account && own_buttons.visible
                    spacing: 16

                    Heading { Layout.topMargin: 8; text: "Access" }
                    ProfileAccess {
                        id: deck_right
                        title: "Deck access"
                        iconName: "key"
                        offer: root.deck_price < 0 ? "Play your own decks" : `Play your own decks: ${root.deck_price} ZKT for ${root.deck_days} days`
                    }
                    ProfileAccess {
                        id: leaderboard_right
                        title: "Leaderboard access"
                        iconName: "crown"
                        offer: root.leaderboard_price < 0 ? "Submit your records" : `${root.leaderboard_price} ZKT, until the next lottery`
                    }
                    Label { id: purchase_error; Layout.fillWidth: true; Layout.preferredHeight: 40; Layout.topMargin: -8; centered: true; fit: true; color: Theme.danger; font.pixelSize: 28 }
                }
            }
        }
    }

    UIPanel {
        id: avatar_chooser
        anchors.fill: parent

        Dialog {
            boxWidth: 1000
            title: "Choose an Avatar"
            closable: true
            onClosed: avatar_chooser.Hide()

            Grid {
                id: avatar_grid
                Layout.alignment: Qt.AlignHCenter
                columns: 4
                spacing: 32

                Repeater { model: 8; AvatarView { width: 196; height: 196; clickable: true } }
            }
        }
    }
    UIPanel {
        id: cardback_chooser
        anchors.fill: parent

        Dialog {
            boxWidth: 1100
            title: "Choose a Card Back"
            closable: true
            onClosed: cardback_chooser.Hide()

            Grid {
                id: cardback_grid
                Layout.alignment: Qt.AlignHCenter
                columns: 4
                spacing: 32

                Repeater { model: 4; CardbackView { width: 220; clickable: true } }
            }
        }
    }
    AccountEditor { id: editor; profile: root }
}
