import QtQuick
import Dravik

Particles {
    width: 150
    height: 110
    playing: false
    color: "#8d96ab"
    rate: 4
    life: 1700
    size: 24
    speed: 30
    spread: 20
}
