import QtQuick
import Dravik

LoadPanel {
    id: root

    signal leave

    anchors.fill: parent
    load_txt: status

    Backdrop { dim: 0.5 }
    Icon { anchors { centerIn: parent; verticalCenterOffset: -150 } name: "swords"; size: 220 }
    Spinner { anchors { centerIn: parent; verticalCenterOffset: 50 } visible: !root.lost }
    Heading {
        id: status
        anchors { centerIn: parent; verticalCenterOffset: 170 }
        width: Math.min(implicitWidth, parent.width - 80)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Button {
        anchors { centerIn: parent; verticalCenterOffset: 300 }
        visible: status.text !== ""
        text: "Leave"
        onClicked: root.leave()
    }
}
