import QtQuick
import Dravik

Item {
    FxFlash { size: 760; duration: 800; color: "#ffb070" }
    FxFlash { size: 820; from: 0.1; duration: 900; source: "art/fx/ring.svg"; color: "#ff6a50" }
    FxBurst { area: 130; burst: 36; source: "art/fx/shard.svg"; color: Theme.brassDark; glow: 0; size: 64; endSize: 36; speed: 420; gravity: 700; life: 1300 }
    FxBurst { area: 130; burst: 50; color: "#ff8a3c"; size: 44; speed: 260; life: 1500 }
}
