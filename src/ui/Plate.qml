import QtQuick
import Dravik

// The raised face of a control, in brass or in the tint given.
Rectangle {
    id: root

    property bool lit: false
    property bool down: false
    property bool brass: false
    property color tint: Theme.raised
    property real light: down ? 0.85 : lit ? (brass ? 1.1 : 1.35) : 1

    radius: Theme.radius
    border.width: 2
    border.color: brass ? Theme.brassLight : lit ? Theme.brass : Theme.brassDark
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(root.brass ? "#e9cb82" : root.tint, root.light * (root.brass ? 1 : 1.2)) }
        GradientStop { position: 1; color: Qt.lighter(root.brass ? "#b4853a" : root.tint, root.light * (root.brass ? 1 : 0.75)) }
    }

    Behavior on light { NumberAnimation { duration: Theme.quick } }
}
