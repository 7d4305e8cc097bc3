import QtQuick
import Dravik

// A ribbon across the table that opens, shows its words for `hold` milliseconds and fades.
Item {
    id: root

    property alias text: words.text
    property color tone: Theme.brassLight
    property int hold: 750

    anchors.centerIn: parent
    width: 1500
    height: 150
    opacity: 0

    component Band: Picture { width: parent.width; source: "art/fx/ribbon.svg"; mode: Picture.Stretch }

    Item {
        id: ribbon
        anchors.centerIn: parent
        height: parent.height

        Band { height: parent.height; color: "#f0080c18" }
        Band { height: 4; color: root.tone }
        Band { anchors.bottom: parent.bottom; height: 4; color: root.tone }
    }
    Picture { id: gleam; x: -100; width: 700; height: parent.height; source: "art/ui/spark.svg"; mode: Picture.Stretch; color: root.tone; opacity: 0.3 }
    Title {
        id: words
        anchors { centerIn: parent; verticalCenterOffset: root.height * 0.04 }
        color: root.tone
        font.pixelSize: root.height * 0.6
    }

    NumberAnimation { running: true; target: gleam; property: "x"; to: 900; duration: root.hold + 550 }
    SequentialAnimation {
        running: true

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: 180 }
            NumberAnimation { target: ribbon; property: "width"; to: root.width; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: words; property: "scale"; from: 1.5; to: 1; duration: 300; easing.type: Easing.OutCubic }
        }
        PauseAnimation { duration: root.hold }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 250 }
    }
}
