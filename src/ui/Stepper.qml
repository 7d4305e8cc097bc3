import QtQuick
import Dravik

// A value between two buttons. Its children go into the well in the middle.
Item {
    id: root

    property string lessIcon: "arrow_left"
    property string moreIcon: "arrow_right"
    property alias label: value
    default property alias items: well.data

    signal less
    signal more

    anchors.fill: parent

    data: [
        Well {
            id: well
            anchors { fill: parent; leftMargin: Theme.controlHeight + 10; rightMargin: Theme.controlHeight + 10 }

            Label { id: value; anchors { fill: parent; margins: 8 } centered: true; fit: true; font.pixelSize: 36; font.bold: true }
        },
        Button { objectName: "less"; anchors.verticalCenter: parent.verticalCenter; iconName: root.lessIcon; onClicked: root.less() },
        Button {
            objectName: "more"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            iconName: root.moreIcon
            onClicked: root.more()
        }
    ]
}
