import QtQuick
import QtQuick.Templates as T
import Dravik

T.Slider {
    id: root

    readonly property string handleKind: "Slider"

    implicitWidth: 420
    implicitHeight: 64
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Well {
        y: (root.height - height) / 2
        width: root.width
        height: 18
        radius: 9

        Plate { width: root.handle.x + root.handle.width / 2; height: parent.height; radius: 9; brass: true; border.width: 0 }
    }
    handle: Plate {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 46
        height: 46
        radius: 23
        brass: true
        lit: root.hovered
        down: root.pressed
    }
}
