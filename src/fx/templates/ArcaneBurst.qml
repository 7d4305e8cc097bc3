import QtQuick
import Dravik

Item {
    FxFlash { size: 380; color: "#c0a060ff" }
    FxFlash { size: 380; from: 0.1; duration: 750; source: "art/fx/ring.svg"; color: "#c08cff" }
    FxBurst { area: 110; source: "art/fx/star.svg"; color: "#d4b0ff"; size: 46; speed: 140; life: 950 }
}
