import QtQuick
import QtQuick.Layouts
import Dravik

// The bar across the menu: who is playing, the tabs (its children), the balances, friends and settings.
Item {
    id: root

    property alias avatar: avatar
    property alias usernameLabel: username
    property alias usdtLabel: usdt.label
    property alias zktLabel: zkt.label
    // While the balances are being brought up to date.
    property bool updating: false
    default property alias tabs: tab_row.data

    signal profileClicked
    signal friendsClicked
    signal settingsClicked

    width: parent.width
    height: Theme.headerHeight

    data: [
        Header {
            hasBack: false

            Column {
                spacing: 6

                Chip { id: usdt; iconName: "usdt"; width: Math.max(190, usdt.implicitWidth, zkt.implicitWidth); height: 46; busy: root.updating; label.font.pixelSize: 26 }
                Chip { id: zkt; iconName: "zkt"; width: usdt.width; height: 46; busy: root.updating; label.font.pixelSize: 26 }
            }
            RoundButton { id: friends_button; iconName: "friends"; onClicked: root.friendsClicked() }
            RoundButton { id: settings_button; iconName: "settings"; onClicked: root.settingsClicked() }
        },
        BareButton {
            id: profile_button
            x: 32
            width: 350
            height: root.height
            onClicked: root.profileClicked()

            AvatarView {
                id: avatar
                anchors.verticalCenter: parent.verticalCenter
                width: 92
                height: 92
                scale: profile_button.down ? 0.96 : profile_button.hovered ? 1.05 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }
            }
            Heading { id: username; x: 108; y: 20; width: parent.width - x; height: 48; fit: true; font.pixelSize: 36 }
            Caption { x: 108; y: 66; text: "View profile"; color: profile_button.hovered ? Theme.brass : Theme.muted }
        },
        RowLayout { id: tab_row; x: 390; height: root.height - 3; spacing: 0 }
    ]
}
