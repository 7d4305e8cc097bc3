import QtQuick
import Dravik

// An icon alone: RoundButton { iconName: "close" }.
Button {
    Component.onCompleted: background.radius = Qt.binding(() => height / 2)
}
