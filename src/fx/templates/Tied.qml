import QtQuick
import Dravik

Item {
    z: 3

    Particles { anchors.centerIn: parent; width: 1920; height: 1200; color: "#c9d3e8"; rate: 30; burst: 40; life: 3500; speed: 22 }
    FxBanner { text: "Tie"; tone: "#d5dcec"; height: 220; hold: 1400 }
}
