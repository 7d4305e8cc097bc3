import QtQuick
import QtQuick.Layouts
import Dravik

FriendPanel {
    id: root

    required property bool web_account

    anchors.fill: parent

    friend_scroll: list
    friend_content: list.content
    line_prefab: FriendLineView { width: parent.width }
    friend_input: friend_input
    friends_tab: friends_tab
    requests_tab: requests_tab
    test_msg: local_notice.label
    error: error

    Dialog {
        boxWidth: 1160
        closable: true
        onClosed: root.OnClickBack()

        RowLayout {
            Layout.topMargin: -16
            spacing: 0

            Tab { id: friends_tab; Layout.fillWidth: true; Layout.preferredWidth: 1; group: "friends"; text: "Friends"; iconName: "friends" }
            Tab {
                id: requests_tab
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                group: "friends"
                text: root.request_count > 0 ? "Requests (" + root.request_count + ")" : "Requests"
                iconName: "mail"
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 560

            ScrollList { id: list; anchors { fill: parent; rightMargin: -24 } }
            Spinner { anchors.centerIn: parent; visible: root.loading }
            ListNotice { id: local_notice; visible: !root.web_account; iconName: "globe"; text: "Friends need an online account." }
            ListNotice {
                visible: root.web_account && !root.loading && root.count === 0
                iconName: friends_tab.active ? "friends" : "mail"
                text: root.failed ? "The list could not be loaded."
                    : friends_tab.active ? "No friends yet. Add one by user name below." : "Nobody is waiting for your answer."
                canRetry: root.failed
                onRetry: root.RefreshPanel()
            }
        }
        Divider {}
        RowLayout {
            enabled: root.web_account
            spacing: Theme.gap

            Input { id: friend_input; Layout.fillWidth: true; iconName: "user"; placeholderText: "User name"; maximumLength: 64 }
            Button { id: add_friend; enabled: friend_input.length > 0; text: "Add"; iconName: "plus"; primary: true; onClicked: root.OnClickAddFriend() }
            Button { id: remove_friend; enabled: friend_input.length > 0; text: "Remove"; iconName: "trash"; onClicked: root.OnClickRemoveFriend() }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.bottomMargin: -20

            Label { id: error; anchors.fill: parent; centered: true; fit: true; color: Theme.danger; font.pixelSize: 28 }
            Label {
                anchors.fill: parent
                visible: root.asked !== "" && !root.loading
                centered: true
                fit: true
                color: Theme.success
                font.pixelSize: 28
                text: root.befriended ? "You and " + root.asked + " are now friends." : root.asked + " is your friend once you have both added each other."
            }
        }
    }
}
