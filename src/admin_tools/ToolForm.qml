import QtQuick
import QtQuick.Layouts
import Dravik

// A frame around a column of controls, as high as they are.
Frame {
    property alias title: heading.text
    property alias hint: explanation.text
    default property alias items: column.data

    implicitWidth: 800
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Heading { id: heading; Layout.fillWidth: true }
        Caption { id: explanation; Layout.fillWidth: true; Layout.topMargin: -12; Layout.bottomMargin: 8 }
    }
}
