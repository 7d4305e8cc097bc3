import QtQuick
import Dravik

// Rays, a long flash and a shower of stars.
Item {
    Repeater {
        model: 7

        FxFlash { size: 1900; height: 70; mode: Picture.Stretch; rotation: index * 180 / 7 + progress * 30; duration: 1400; color: "#ffd98a" }
    }
    FxFlash { size: 1700; duration: 1000; color: "#ffb83d" }
    FxBurst { area: 260; burst: 130; speed: 560; size: 44; life: 1400; color: "#ffc75a" }
    FxBurst { area: 260; burst: 30; speed: 560; spread: 70; size: 52; endSize: 20; life: 1700; gravity: 700; glow: 0; color: "white"; source: "art/ui/star.svg" }
}
