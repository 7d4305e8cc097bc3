import QtQuick
import QtQuick.Layouts
import Dravik

// Stands above the rest of its scene, and shows nothing until it is handed a score.
MinigameController {
    id: root
    anchors.fill: parent

    _minigamePrefabView: account
    minigameCanvas: canvas
    minigameLogin: form
    notEnoughMoney: no_money
    minigameTournament: tournaments
    blocker: cover
    keyboard: on_screen_keys
    tournamentStatusDataController: status

    TournamentStatusDataController { id: status }
    MinigamePrefabView {
        id: account
        tournamentsController: tournaments
        loginUserName: platform_email
        loginPassword: platform_password
        loginMessage: message
        loginForm: form
    }

    // Between the hand-over and the overlay.
    Rectangle {
        anchors.fill: parent
        visible: root.shown && !canvas.visible
        color: Theme.shade

        Blocker {}
        LoadingSpinner { anchors.centerIn: parent }
    }

    Backdrop { id: cover; dim: 0.55; visible: false }

    Item {
        id: canvas
        objectName: "tournament_overlay"
        anchors.fill: parent
        visible: false

        Header {
            id: header
            title: "Tournaments"
            onBack: root.SetMinigameUI(false)

            Chip { iconName: "swords"; text: "Your score: " + status.currentScore }
            Button { visible: tournaments.visible; text: "Profile"; iconName: "user"; onClicked: account.OpenEditProfile() }
            Button { visible: tournaments.visible; text: "Wallet"; iconName: "wallet"; onClicked: account.OpenChargeWallet() }
            Button {
                visible: tournaments.visible
                text: "Sign out"
                iconName: "exit"
                onClicked: { account.LogOut(); root.SetMinigameUI(false) }
            }
        }

        Item {
            anchors { fill: parent; topMargin: header.height }

            LoadingSpinner { anchors.centerIn: parent; visible: !form.visible && !tournaments.visible }

            TournamentsController {
                id: tournaments
                anchors.fill: parent
                visible: false

                _loading: list_loading
                _SingleTournamnet: one_card
                _DoubleTournamnets: two_cards
                _Tournamnest: any_cards
                _leaderbaordcontroller: leaderboard
                tournamentData: status

                LoadingSpinner { id: list_loading; anchors.centerIn: parent }
                TournamentShelf { id: one_card; cardWidth: 720; TournamentCard { width: 720 } }
                TournamentShelf { id: two_cards; cardWidth: 600; TournamentCard { width: 600 } TournamentCard { width: 600 } }
                TournamentShelf { id: any_cards }
                TournamentLeaderboard { id: leaderboard; onBack: tournaments.BackToList() }
            }

            Frame {
                id: form
                objectName: "platform_form"
                anchors.centerIn: parent
                width: 860
                height: fields.implicitHeight + 2 * Theme.margin
                visible: false

                ColumnLayout {
                    id: fields
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.gap

                    Icon { Layout.alignment: Qt.AlignHCenter; name: "trophy"; size: 120 }
                    Title { Layout.alignment: Qt.AlignHCenter; text: "Sign in to Pellora" }
                    Divider { Layout.topMargin: -12 }
                    Caption { Layout.fillWidth: true; centered: true; text: "Tournaments are held on the Pellora platform." }
                    Input {
                        id: platform_email
                        Layout.fillWidth: true
                        iconName: "mail"
                        placeholderText: "E-mail"
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        KeyNavigation.tab: platform_password
                        onPressed: root.SetInputField(platform_email)
                        onAccepted: platform_password.forceActiveFocus()
                    }
                    Input {
                        id: platform_password
                        Layout.fillWidth: true
                        iconName: "key"
                        password: true
                        placeholderText: "Password"
                        KeyNavigation.tab: platform_email
                        onPressed: root.SetInputField(platform_password)
                        onAccepted: account.LoginByForm()
                    }
                    Label {
                        id: message
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        centered: true
                        fit: true
                        color: Theme.danger
                        font.pixelSize: 26

                        Spinner { anchors.centerIn: parent; width: 56; height: 56; visible: account.signingIn }
                    }
                    Button { Layout.fillWidth: true; text: "Sign in"; primary: true; onClicked: account.LoginByForm() }
                    TextButton { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: -16; text: "Create an account"; onClicked: account.Register() }
                }
            }
        }

        Dialog {
            id: no_money
            visible: false
            title: "Not enough money"
            closable: true
            onClosed: visible = false

            Label { Layout.fillWidth: true; centered: true; text: "Your wallet cannot pay this tournament's entry price." }
            Button {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                text: "Open wallet"
                iconName: "wallet"
                primary: true
                onClicked: { account.OpenChargeWallet(); no_money.visible = false }
            }
        }

        OnScreenKeyboard { id: on_screen_keys }
    }
}
