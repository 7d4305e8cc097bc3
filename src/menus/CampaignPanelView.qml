import QtQuick
import Dravik

CampaignPanel {
    id: root
    anchors.fill: parent

    level_row: levels.content
    level_button: LevelView {}

    Backdrop { anchors.topMargin: -Theme.headerHeight; dim: 0.55 }
    RoundButton { id: back; x: 64; y: 40; iconName: "back"; onClicked: root.Hide() }
    Title { id: heading; x: 168; anchors { verticalCenter: back.verticalCenter; verticalCenterOffset: 3 } text: "Campaign" }
    Label {
        anchors { left: heading.right; leftMargin: 36; baseline: heading.baseline }
        text: "Your first win of each level earns its reward."
        color: Theme.parchment
    }
    ScrollList {
        id: levels
        anchors { fill: parent; topMargin: 136; leftMargin: 46; rightMargin: 22 }
        columns: 5
        spacing: 24

        Component.onCompleted: content.padding = 16
    }
}
