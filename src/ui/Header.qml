import QtQuick
import QtQuick.Layouts
import Dravik

// The bar across the top of a screen: a back button and a title. Its children stand in a row on the right.
Rectangle {
    id: root

    property alias title: heading.text
    property alias titleLabel: heading
    property bool hasBack: true
    default property alias items: extras.data

    signal back

    width: parent.width
    height: Theme.headerHeight
    gradient: Gradient {
        GradientStop { position: 0; color: "#f50c1322" }
        GradientStop { position: 1; color: "#f0172139" }
    }

    data: [
        Blocker {},
        RoundButton {
            objectName: "back"
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasBack
            iconName: "back"
            onClicked: root.back()
        },
        Title {
            id: heading
            x: root.hasBack ? 140 : Theme.margin
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 3 }
        },
        RowLayout {
            id: extras
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        },
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.brassDark }
    ]
}
