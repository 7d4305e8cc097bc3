import QtQuick
import QtQuick.Layouts
import Dravik

// The profile's dialog for the e-mail address and the password.
UIPanel {
    id: root

    required property PlayerPanel profile
    property alias email: email
    property alias previousPassword: previous_password
    property alias newPassword: new_password
    property alias repeatedPassword: repeated_password
    property alias changeEmail: change_email
    property alias changePassword: change_password
    property alias resend: resend
    property alias confirm: confirm
    property alias error: error

    anchors.fill: parent

    component Field: Input {
        Layout.fillWidth: true
        color: readOnly ? Theme.muted : Theme.text
        hoverEnabled: !readOnly
        activeFocusOnPress: !readOnly
        maximumLength: 128
    }

    Dialog {
        id: dialog
        boxWidth: 980
        title: "Account"
        closable: true
        onClosed: root.Hide()

        RowLayout {
            spacing: Theme.gap

            Field { id: email; iconName: "mail"; placeholderText: "E-mail address"; inputMethodHints: Qt.ImhEmailCharactersOnly }
            Button { id: change_email; text: "Change"; onClicked: root.profile.OnClickChangeEmail() }
        }
        RowLayout {
            visible: !confirm.visible
            spacing: Theme.gap

            Caption { Layout.fillWidth: true; text: resend.visible ? "This address is not confirmed yet." : "This address is confirmed."; color: resend.visible ? Theme.muted : Theme.success; font.pixelSize: 26 }
            TextButton { id: resend; text: "Send the link again"; onClicked: root.profile.OnClickResendConfirm() }
        }
        RowLayout {
            spacing: Theme.gap

            Field { id: previous_password; iconName: "lock"; password: true; placeholderText: "Current password"; KeyNavigation.tab: new_password }
            Button { id: change_password; text: "Change"; onClicked: root.profile.OnClickChangePass() }
        }
        Field { id: new_password; iconName: "key"; password: true; placeholderText: "New password"; KeyNavigation.tab: repeated_password }
        Field {
            id: repeated_password

            readonly property bool same: text === new_password.text

            iconName: "key"
            password: true
            placeholderText: "New password again"
            rightPadding: 76

            Icon {
                anchors { right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
                visible: parent.length > 0
                name: parent.same ? "check" : "cross"
                color: parent.same ? Theme.success : Theme.danger
                size: 40
            }
        }
        Label { id: error; Layout.fillWidth: true; visible: text !== ""; centered: true; maximumLineCount: 3; color: Theme.danger; font.pixelSize: 28 }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: confirm.visible ? Theme.controlHeight + 8 : 0

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.gap

                Button { id: cancel; visible: confirm.visible; text: "Cancel"; onClicked: root.profile.OnClickEdit() }
                Button { id: confirm; text: "Confirm"; primary: true; onClicked: root.profile.OnClickEditConfirm() }
            }
        }
    }
    WaitCover { parent: dialog.box; visible: root.profile.editing }
}
