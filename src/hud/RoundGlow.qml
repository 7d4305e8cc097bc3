import QtQuick
import Dravik

// A breathing light behind the disc that it is put in.
Picture {
    property bool lit: true
    property real breath: 1

    anchors.centerIn: parent
    width: parent.width * 2.3
    height: width
    source: "art/ui/spark.svg"
    color: "#ffd977"
    scale: breath
    opacity: lit ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 300 } }
    SequentialAnimation on breath {
        running: visible
        loops: Animation.Infinite
        NumberAnimation { to: 1.12; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 1100; easing.type: Easing.InOutSine }
    }
}
