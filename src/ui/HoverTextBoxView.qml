import QtQuick
import Dravik

HoverTextBox {
    id: root

    z: 850
    panel_left: left
    panel_right: right
    text1: left.label
    text2: right.label

    TooltipPane { id: left; x: -width - 24; pointerY: root.y }
    TooltipPane { id: right; x: 32; pointerY: root.y }
}
