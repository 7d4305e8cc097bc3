import QtQuick
import QtQuick.Layouts
import Dravik

// One button for each of the operations of `harness` that are named.
Item {
    id: root

    property QtObject harness
    property var operations: []
    property alias title: header.title
    property string settings

    anchors.fill: parent

    Backdrop { dim: 0.55 }
    Header { id: header; hasBack: false }

    Frame {
        anchors { centerIn: parent; verticalCenterOffset: header.height / 2 }
        width: column.implicitWidth + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            spacing: 32

            Grid {
                columns: root.operations.length % 3 ? 2 : 3
                spacing: Theme.gap

                Repeater {
                    model: root.operations

                    Button { width: 480; text: modelData; onClicked: root.harness[modelData]() }
                }
            }
            Divider {}
            Caption { Layout.alignment: Qt.AlignHCenter; centered: true; text: "Replies go to the log.\nSettings: " + root.settings }
        }
    }
}
