import QtQuick
import Dravik

NumberSelector {
    id: root

    implicitWidth: 340
    implicitHeight: Theme.controlHeight
    select_text: stepper.label

    Stepper {
        id: stepper
        enabled: !root.is_locked
        lessIcon: "minus"
        moreIcon: "plus"
        onLess: root.OnClickLeft()
        onMore: root.OnClickRight()
    }
}
