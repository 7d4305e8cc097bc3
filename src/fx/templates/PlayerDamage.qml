import QtQuick
import Dravik

Item {
    FxFlash { size: 460; from: 0.6; color: "#ff2a1a" }
    FxFlash { size: 420; duration: 600; source: "art/fx/ring.svg"; color: "#ff6a50" }
    FxBurst { color: "#ff6a40"; speed: 340; life: 550; size: 34 }
}
