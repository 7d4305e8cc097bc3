import QtQuick
import QtQuick.Layouts
import Dravik

// Dims and blocks the screen, and shows a frame as high as what is put in it. Its children are laid out in a column.
// With `closable` it has a close button, and raises `closed` for that and for a click outside.
Item {
    id: root

    property alias title: heading.text
    property alias titleLabel: heading
    property alias box: frame
    property real boxWidth: 860
    property bool closable: false
    default property alias items: column.data

    signal closed

    anchors.fill: parent

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.shade

            Blocker { onClicked: if (root.closable) root.closed() }
        },
        Frame {
            id: frame
            anchors.centerIn: parent
            width: root.boxWidth
            height: column.implicitHeight + 2 * Theme.margin

            ColumnLayout {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Title { id: heading; Layout.fillWidth: true; visible: text !== ""; centered: true; fontSizeMode: Text.HorizontalFit }
                Divider { visible: heading.text !== ""; Layout.topMargin: -12; Layout.bottomMargin: 8 }
            }
            RoundButton {
                objectName: "close"
                anchors { right: parent.right; top: parent.top; margins: -22 }
                width: 72
                height: 72
                visible: root.closable
                iconName: "close"
                onClicked: root.closed()
            }
        }
    ]
}
