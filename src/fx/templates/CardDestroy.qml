import QtQuick
import Dravik

Item {
    FxFlash { size: 360; from: 0.6; duration: 400; color: "#b0ff7030" }
    FxBurst { area: 150; source: "art/fx/shard.svg"; color: "#2e2a33"; glow: 0; size: 56; endSize: 34; speed: 190; gravity: 620 }
    FxBurst { area: 170; burst: 30; color: "#ff8a3c"; speed: 90; gravity: 160; life: 1100 }
}
