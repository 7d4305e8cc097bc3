import QtQuick
import Dravik

OptionSelector {
    id: root

    implicitWidth: 440
    implicitHeight: Theme.controlHeight
    select_text: stepper.label

    Stepper { id: stepper; onLess: root.OnClickLeft(); onMore: root.OnClickRight() }
}
