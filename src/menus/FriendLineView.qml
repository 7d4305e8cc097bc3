import QtQuick
import QtQuick.Layouts
import Dravik

FriendLine {
    id: root

    readonly property bool online: mark.source === online_sprite

    height: 100

    username: name
    avatar: portrait
    online_img: mark
    online_sprite: Theme.icon("online")
    offline_sprite: Theme.icon("offline")
    accept_btn: accept
    reject_btn: reject
    watch_btn: watch
    challenge_btn: duel

    component Action: Button {
        Layout.preferredHeight: 72
        fontSize: 30
    }

    ListRow { anchors.fill: parent; hoverEnabled: false; sound: ""; onClicked: root.OnClick() }
    Rectangle { anchors { fill: portrait; margins: -3 } radius: width / 2; color: Theme.well; border.width: 3; border.color: Theme.brass }
    Picture { id: portrait; x: 20; y: 14; width: 72; height: 72; radius: 36; source: Theme.icon("user") }
    Picture { id: mark; x: 70; y: 62; width: 30; height: 30 }
    RowLayout {
        anchors { fill: parent; leftMargin: 120; rightMargin: 14 }
        spacing: 14

        ColumnLayout {
            spacing: 0

            Label { id: name; Layout.fillWidth: true; wrapMode: Text.NoWrap; font.weight: Font.DemiBold }
            Caption { text: root.online ? "Online" : "Offline"; color: root.online ? Theme.success : Theme.muted }
        }
        Action { id: watch; text: "Watch"; iconName: "eye" }
        Action { id: duel; text: "Duel"; iconName: "swords"; primary: true }
        Action { id: reject; text: "Reject"; iconName: "cross" }
        Action { id: accept; text: "Accept"; iconName: "check"; primary: true }
    }
}
