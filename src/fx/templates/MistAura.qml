import QtQuick
import Dravik

Particles {
    width: 130
    height: 120
    source: "art/fx/smoke.svg"
    color: "#5d6785"
    glow: 0.6
    rate: 4
    burst: 4
    life: 2400
    size: 100
    endSize: 150
    speed: 14
}
