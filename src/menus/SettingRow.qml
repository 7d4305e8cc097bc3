import QtQuick
import QtQuick.Layouts
import Dravik

// A named slider, and the text that tells its value.
RowLayout {
    property alias iconName: icon.name
    property alias text: caption.text
    property alias slider: drag
    property alias valueLabel: value

    spacing: Theme.gap

    Icon { id: icon }
    Label { id: caption; Layout.preferredWidth: 190 }
    SliderDragView { id: drag; Layout.fillWidth: true }
    Label { id: value; Layout.preferredWidth: 260; horizontalAlignment: Text.AlignRight; wrapMode: Text.NoWrap; color: Theme.brassLight }
}
