import QtQuick
import Dravik

Particles {
    width: 150
    height: 110
    source: "art/fx/bubble.svg"
    color: "#8cff4a"
    glow: 0.3
    rate: 7
    life: 1500
    size: 18
    endSize: 40
    speed: 44
    spread: 14
}
