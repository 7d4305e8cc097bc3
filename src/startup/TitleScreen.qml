import QtQuick
import Dravik

// What stands behind the sign-in forms, which take the left half: the castle, the logo and the version.
Item {
    property alias subtitle: line.text

    anchors.fill: parent

    Backdrop {}
    Particles {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 200
        color: Theme.ember
        rate: 9
        life: 6000
        size: 20
        speed: 70
        spread: 25
    }
    Picture {
        id: logo
        x: 1040
        anchors { bottom: parent.bottom; bottomMargin: 130 }
        width: 760
        height: 342
        source: "art/ui/logo.svg"
    }
    Heading { id: line; anchors { top: logo.bottom; horizontalCenter: logo.horizontalCenter } color: Theme.parchment }
    PlatformCheckerView {}
}
