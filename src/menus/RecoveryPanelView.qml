import QtQuick
import QtQuick.Layouts
import Dravik

RecoveryPanel {
    id: root
    anchors.fill: parent

    reset_email: reset_email
    reset_error: reset_error
    confirm_panel: confirm_panel
    confirm_code: confirm_code
    confirm_password: confirm_password
    confirm_pass_confirm: confirm_pass_confirm
    confirm_error: confirm_error

    Dialog {
        title: "Forgotten Password"
        opacity: 1 - confirm_panel.opacity
        visible: opacity > 0

        Label { Layout.fillWidth: true; centered: true; text: "We will mail you a code with which to set a new one." }
        FormInput { id: reset_email; iconName: "mail"; placeholderText: "E-mail address"; onAccepted: root.OnClickReset() }
        FormMessage { id: reset_error }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Button { text: "Back"; onClicked: root.OnClickBack() }
            Button { id: send_code; text: "Send Code"; primary: true; enabled: reset_email.length > 0; onClicked: root.OnClickReset() }
        }
    }
    UIPanel {
        id: confirm_panel
        anchors.fill: parent

        Dialog {
            title: "New Password"

            Label { Layout.fillWidth: true; centered: true; maximumLineCount: 3; text: "Enter the code that was sent to " + reset_email.text + "." }
            FormInput { id: confirm_code; iconName: "key"; placeholderText: "Code"; KeyNavigation.tab: confirm_password }
            FormInput { id: confirm_password; password: true; placeholderText: "New password"; KeyNavigation.tab: confirm_pass_confirm }
            FormInput {
                id: confirm_pass_confirm
                password: true
                placeholderText: "Repeat the new password"
                KeyNavigation.tab: confirm_code
                onAccepted: root.OnClickResetConfirm()
            }
            FormMessage { id: confirm_error }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Button { text: "Back"; onClicked: root.OnClickBack() }
                Button {
                    id: set_password
                    text: "Set Password"
                    primary: true
                    enabled: confirm_code.length > 0 && confirm_password.length > 0 && confirm_pass_confirm.length > 0
                    onClicked: root.OnClickResetConfirm()
                }
            }
        }
    }
    LoginWaitPanelView { visible: root.waiting }
}
