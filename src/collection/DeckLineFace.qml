import QtQuick
import Dravik

// What the two kinds of DeckLine have in common.
DeckLine {
    id: root

    click_audio: "sound/click.ogg"

    Plate { anchors.fill: parent; tint: "#1b2643"; lit: root.hovered; down: root.pressed; border.color: lit ? Theme.brass : Theme.line }
}
