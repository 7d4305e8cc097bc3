import QtQuick
import Dravik

// A trait's badge. Its number shows when it is not 0.
TraitUI {
    id: root

    property real size: 120

    width: badge.visible ? size : 0
    height: size
    bg: badge
    text: number

    Picture { id: badge; width: root.size; height: root.size; visible: false; source: "art/icons/trait_" + root.trait + ".svg" }
    Numeral {
        id: number
        x: root.size * 0.68
        y: root.size * 0.42
        opacity: text === "0" ? 0 : 1
        font.pixelSize: root.size * 0.56
    }
}
