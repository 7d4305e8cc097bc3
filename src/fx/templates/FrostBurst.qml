import QtQuick
import Dravik

Item {
    FxFlash { size: 440; color: "#8fd4ff" }
    FxFlash { size: 340; source: "art/fx/ring.svg"; color: "#d6f2ff" }
    FxBurst { source: "art/fx/shard.svg"; color: "#c4ecff"; glow: 0.3; size: 62; speed: 270; life: 650 }
}
