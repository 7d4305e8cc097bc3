import QtQuick
import Dravik

Item {
    FxFlash { size: 420; from: 0.6; duration: 800; color: "#c0ffe08a" }
    FxBurst { area: 170; burst: 24; source: "art/fx/star.svg"; color: "#ffe08a"; size: 48; speed: 90; spread: 12; gravity: -70; life: 1100 }
}
