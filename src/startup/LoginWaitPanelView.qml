import QtQuick
import Dravik

LoginWaitPanel {
    anchors.fill: parent
    visible: false
    loadingImage: image
    speedVecotr: Qt.vector3d(0, 0, -4)

    Rectangle { anchors.fill: parent; color: Theme.shade }
    Blocker {}
    Icon { id: image; anchors.centerIn: parent; name: "hourglass"; size: 140 }
}
