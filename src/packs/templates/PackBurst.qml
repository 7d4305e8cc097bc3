import QtQuick
import Dravik

// A pack tears open.
Item {
    FxFlash { size: 1800; duration: 900; color: Theme.brass }
    FxFlash { size: 800; duration: 450 }
    FxBurst { area: 180; burst: 110; speed: 620; size: 42; life: 1100; gravity: 260 }
    FxBurst { area: 180; burst: 22; speed: 460; size: 46; endSize: 16; life: 1300; gravity: 520; glow: 0; color: "white"; source: "art/ui/star.svg" }
}
