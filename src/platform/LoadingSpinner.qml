import QtQuick
import Dravik

Loading {
    implicitWidth: 120
    implicitHeight: 120

    loadingImage: wheel
    speedVecotr: -0.5

    Spinner { id: wheel; anchors.fill: parent }
}
