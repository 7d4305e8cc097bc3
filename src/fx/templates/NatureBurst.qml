import QtQuick
import Dravik

Item {
    FxFlash { size: 400; duration: 700; color: "#c070e060" }
    Item {
        RotationAnimation on rotation { from: 0; to: 200; duration: 1500; easing.type: Easing.OutQuad }

        FxBurst { area: 100; source: "art/fx/leaf.svg"; color: "#6cc858"; glow: 0; size: 44; endSize: 22; speed: 120; life: 1100 }
    }
    FxBurst { area: 150; color: "#d8ff90"; size: 20; speed: 50; gravity: -70; life: 1300 }
}
