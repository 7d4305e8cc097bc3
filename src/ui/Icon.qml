import QtQuick
import QtQuick.Layouts
import Dravik

// One of art/ui's pictures: Icon { name: "coin" }.
Picture {
    property string name
    property real size: 48

    source: Theme.icon(name)
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
