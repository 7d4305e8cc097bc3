import QtQuick
import QtQuick.Layouts
import Dravik

// A titled frame on the left of a TitleScreen. Its children are laid out in a column.
Frame {
    property alias title: heading.text
    default property alias items: column.data

    x: 160
    anchors.verticalCenter: parent.verticalCenter
    width: 740
    height: column.implicitHeight + 2 * Theme.margin

    data: ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Title { id: heading; Layout.fillWidth: true; centered: true }
        Divider { Layout.topMargin: -12; Layout.bottomMargin: 8 }
    }
}
