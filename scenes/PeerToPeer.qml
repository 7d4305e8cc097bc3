import QtQuick
import QtQuick.Layouts
import Dravik

// A match between two devices, one of which hosts it: dravik --scene PeerToPeer
Item {
    GameServices {}
    TestP2P {
        id: menu

        deck_panel: deck_panel
        join_panel: join_panel
        username: username
        password: password
        deck_selector: deck_selector
        deck_preview: deck_preview
        join_ip: join_ip
        error: error
    }

    TitleScreen { subtitle: "Peer to Peer" }

    SignInForm {
        title: "Sign In"
        opacity: 1 - Math.min(1, deck_panel.opacity + join_panel.opacity)
        visible: opacity > 0.2

        FormInput { id: username; placeholderText: "User name or e-mail"; KeyNavigation.tab: password; onAccepted: menu.OnClickLogin() }
        FormInput { id: password; password: true; placeholderText: "Password"; KeyNavigation.tab: username; onAccepted: menu.OnClickLogin() }
        FormMessage { id: error }
        Button { id: sign_in; Layout.fillWidth: true; text: "Sign In"; primary: true; enabled: username.length > 0; onClicked: menu.OnClickLogin() }
    }
    UIPanel {
        id: deck_panel
        anchors.fill: parent

        SignInForm {
            title: "Choose a Deck"

            DeckSelectorView { id: deck_selector; Layout.fillWidth: true }
            DeckDisplayView { id: deck_preview; Layout.fillWidth: true; Layout.preferredHeight: 340; Layout.topMargin: 12 }
            FormMessage { visible: !menu.has_deck; text: "You have no deck that can be played." }
            RowLayout {
                spacing: Theme.gap
                enabled: menu.has_deck

                Button { id: host; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Host"; iconName: "flag"; primary: true; onClicked: menu.OnClickHost() }
                Button { id: go_join; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Join"; iconName: "globe"; onClicked: menu.OnClickGoJoin() }
            }
            TextButton { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 200; text: "Back"; onClicked: menu.OnClickBack() }
        }
    }
    UIPanel {
        id: join_panel
        anchors.fill: parent

        SignInForm {
            title: "Join a Host"

            Label { Layout.fillWidth: true; centered: true; text: "Enter the address of the device on which your friend pressed Host." }
            FormInput { id: join_ip; iconName: "globe"; placeholderText: "IP address or host name"; onAccepted: menu.OnClickJoin() }
            Button { id: join; Layout.fillWidth: true; Layout.topMargin: 12; text: "Join"; primary: true; enabled: join_ip.length > 0; onClicked: menu.OnClickJoin() }
            TextButton { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 200; text: "Back"; onClicked: menu.OnClickBack() }
        }
    }
    LoginWaitPanelView { visible: menu.waiting }
}
