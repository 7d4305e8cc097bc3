import QtQuick
import QtQuick.Layouts
import Dravik

// A brass rule that fades toward its ends.
Rectangle {
    implicitWidth: 400
    implicitHeight: 2
    Layout.fillWidth: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(Theme.brass, 0) }
        GradientStop { position: 0.5; color: Theme.brass }
        GradientStop { position: 1; color: Qt.alpha(Theme.brass, 0) }
    }
}
