import QtQuick
import Dravik

OptionSelectorInt {
    id: root

    implicitWidth: 440
    implicitHeight: Theme.controlHeight
    select_text: stepper.label

    Stepper { id: stepper; enabled: !root.is_locked; onLess: root.OnClickLeft(); onMore: root.OnClickRight() }
}
