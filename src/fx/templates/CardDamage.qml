import QtQuick
import Dravik

Item {
    FxFlash { size: 300; duration: 300; color: "#d0ffe0c0" }
    FxFlash { size: 270; from: 0.5; duration: 450; source: "art/fx/slash.svg" }
    FxBurst { source: "art/fx/star.svg"; color: "#ffc070"; speed: 380; life: 450; size: 36; gravity: 500 }
}
