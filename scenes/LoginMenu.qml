import QtQuick
import QtQuick.Layouts
import Dravik

// Signing in, registering and recovering a password.
Item {
    GameServices {}
    LoginMenu {
        id: menu

        music: "sound/music_menu.ogg"
        login_panel: login_panel
        login_user: login_user
        login_password: login_password
        login_button: login_button
        login_bottom: login_bottom
        error_msg: error_msg
        _loginWaitPanel: wait_panel
        register_panel: register_panel
        register_username: register_username
        register_email: register_email
        register_password: register_password
        register_password_confirm: register_password_confirm
        register_button: register_button
        test_area: test_area
    }

    TitleScreen {}
    RoundButton { id: quit; anchors { right: parent.right; top: parent.top; margins: 32 } iconName: "exit"; onClicked: menu.OnClickQuit() }

    UIPanel {
        id: login_panel
        anchors.fill: parent

        SignInForm {
            title: "Sign In"

            FormInput { id: login_user; placeholderText: test_area.visible ? "Your name" : "User name or e-mail" }
            FormInput { id: login_password; password: true; placeholderText: "Password" }
            FormMessage { id: error_msg; visible: menu.notice === "" }
            FormMessage { visible: menu.notice !== ""; text: menu.notice; color: Theme.success }
            Button { id: login_button; Layout.fillWidth: true; text: "Sign In"; primary: true; onClicked: menu.OnClickLogin() }
            ColumnLayout {
                id: login_bottom
                spacing: Theme.gap

                TextButton { id: forgot; Layout.alignment: Qt.AlignHCenter; text: "Forgot your password?"; onClicked: menu.OnClickSwitchReset() }
                Divider {}
                Caption { Layout.alignment: Qt.AlignHCenter; text: "New to Dravik?" }
                Button { id: to_register; Layout.fillWidth: true; text: "Create an Account"; onClicked: menu.OnClickSwitchRegister() }
            }
            ColumnLayout {
                id: test_area
                spacing: Theme.gap

                Caption { Layout.fillWidth: true; centered: true; text: "Local save: your cards and decks are kept on this device, under this name." }
                Divider {}
                Button { id: to_peers; Layout.fillWidth: true; text: "Peer to Peer"; iconName: "friends"; onClicked: menu.FadeToScene("PeerToPeer") }
            }
        }
    }
    UIPanel {
        id: register_panel
        anchors.fill: parent

        SignInForm {
            title: "Create an Account"

            FormInput { id: register_username; placeholderText: "User name" }
            FormInput { id: register_email; iconName: "mail"; placeholderText: "E-mail address" }
            FormInput { id: register_password; password: true; placeholderText: "Password" }
            FormInput { id: register_password_confirm; password: true; placeholderText: "Repeat the password" }
            FormMessage { text: register_password.text.startsWith(register_password_confirm.text) ? error_msg.text : "Passwords don't match" }
            Button { id: register_button; Layout.fillWidth: true; text: "Register"; primary: true; onClicked: menu.OnClickRegister() }
            TextButton { id: to_login; Layout.alignment: Qt.AlignHCenter; text: "I already have an account"; onClicked: menu.OnClickSwitchLogin() }
        }
    }

    RecoveryPanelView { id: recovery_panel }
    LoginWaitPanelView { id: wait_panel }
    BlackPanelView { id: cover }
    Spinner { anchors.centerIn: parent; z: cover.z + 1; visible: menu.refreshing }
}
