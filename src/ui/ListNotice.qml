import QtQuick
import QtQuick.Layouts
import Dravik

// Stands where a list would be, and says why there is none. With `canRetry` it has a button, which raises `retry`.
ColumnLayout {
    id: root

    property string iconName
    property alias text: message.text
    property alias label: message
    property bool canRetry: false

    signal retry

    anchors.centerIn: parent
    width: Math.min(760, parent.width - 2 * Theme.margin)
    spacing: Theme.gap

    Icon { Layout.alignment: Qt.AlignHCenter; name: root.canRetry ? "warning" : root.iconName; size: 96 }
    Label { id: message; Layout.fillWidth: true; centered: true; color: Theme.parchment }
    Button { Layout.alignment: Qt.AlignHCenter; visible: root.canRetry; text: "Retry"; primary: true; onClicked: root.retry() }
}
