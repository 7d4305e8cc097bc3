import QtQuick
import Dravik

// One side of the tooltip. It grows to hold its text, and stays on the stage.
UIPanel {
    id: root

    property real pointerY
    property alias label: words

    Well {
        y: Math.max(8 - root.pointerY, Math.min(-height / 2, stage.height - 8 - height - root.pointerY))
        width: root.width
        height: Math.max(root.height, words.height + 32)
        border.color: Theme.brass

        Label { id: words; anchors.centerIn: parent; width: parent.width - 36; markup: true }
    }
}
