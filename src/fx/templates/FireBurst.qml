import QtQuick
import Dravik

Item {
    FxFlash { size: 480; color: "#ff8a2c" }
    FxFlash { size: 260; duration: 300; color: "#fff2b8" }
    FxBurst { area: 130; burst: 22; color: "#e85410"; size: 110; speed: 110; gravity: -340; life: 700 }
    FxBurst { color: "#ffd070"; size: 20; speed: 340; life: 650 }
}
