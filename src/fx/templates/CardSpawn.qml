import QtQuick
import Dravik

Item {
    FxFlash { size: 340; from: 0.8; duration: 350; color: "#c0fff2c8" }
    FxFlash { size: 420; source: "art/fx/ring.svg"; duration: 600; color: Theme.brass }
    FxBurst { area: 170; burst: 26; speed: 150; life: 750; size: 26 }
}
