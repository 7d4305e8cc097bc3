import QtQuick
import QtQuick.Layouts
import Dravik

Item {
    GameServices {}
    ToolPage {
        title: "Permissions"

        ChangePermission {
            id: tool
            anchors.fill: parent

            username_txt: user
            password_txt: password
            permission_panel: change_form
            target_user_txt: target
            target_perm_txt: level
            error: status

            ToolForm {
                id: login_form
                anchors { centerIn: parent; verticalCenterOffset: -60 }
                width: 900
                opacity: change_form.visible ? 0 : 1
                enabled: !tool.waiting && !change_form.visible
                title: "Sign in"
                hint: "With an administrator's account, of level 10 or more."

                Input { id: user; Layout.fillWidth: true; iconName: "user"; placeholderText: "Administrator"; KeyNavigation.tab: password }
                Input {
                    id: password
                    Layout.fillWidth: true
                    iconName: "lock"
                    password: true
                    placeholderText: "Password"
                    KeyNavigation.tab: user
                    onAccepted: tool.OnClickLogin()
                }
                Button { id: login; Layout.alignment: Qt.AlignHCenter; primary: true; text: "Sign in"; onClicked: tool.OnClickLogin() }
            }
            UIPanel {
                id: change_form
                anchors.fill: login_form

                ToolForm {
                    anchors.fill: parent
                    enabled: !tool.waiting
                    title: "Change another account"
                    hint: "Not your own. Level 1 is a player, and 10 or more an administrator."

                    Input { id: target; Layout.fillWidth: true; iconName: "user"; placeholderText: "User name"; KeyNavigation.tab: level }
                    Input {
                        id: level
                        Layout.fillWidth: true
                        iconName: "key"
                        placeholderText: "New level, as a number"
                        KeyNavigation.tab: target
                        onAccepted: tool.OnClickUpdate()
                    }
                    Button { id: update; Layout.alignment: Qt.AlignHCenter; primary: true; text: "Update"; onClicked: tool.OnClickUpdate() }
                }
            }
            Well {
                anchors { top: login_form.bottom; topMargin: Theme.gap; left: login_form.left; right: login_form.right }
                height: 100
                opacity: tool.waiting || status.text !== "" ? 1 : 0

                Label { id: status; anchors { fill: parent; margins: 10 } centered: true; fit: true; font.weight: Font.DemiBold }
                Spinner { anchors.centerIn: parent; width: 64; height: 64; visible: tool.waiting }
            }
        }
    }
}
