import QtQuick
import QtQuick.Layouts
import Dravik

// One of the paid rights on the profile: the time that it has left, its price, and the button that buys it.
Well {
    id: root

    property string iconName
    property string title
    property string offer
    property alias remaining: remaining
    property alias button: buy

    Layout.fillWidth: true
    Layout.preferredHeight: 132

    RowLayout {
        anchors { fill: parent; leftMargin: 22; rightMargin: 26 }
        spacing: 18

        Icon { name: root.iconName; size: 72 }
        ColumnLayout {
            spacing: 0

            Heading { Layout.fillWidth: true; text: root.title; font.pixelSize: 34 }
            Caption { Layout.fillWidth: true; text: root.offer; font.pixelSize: 26 }
        }
        Column {
            Caption { width: 220; centered: true; text: "Time left" }
            Label { id: remaining; width: 220; centered: true; font.weight: Font.DemiBold }
        }
        Button { id: buy; objectName: "buy"; text: "Buy"; primary: true }
    }
}
