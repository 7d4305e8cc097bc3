import QtQuick
import Dravik

Item {
    FxFlash { size: 800; duration: 450; color: "#bfe0ff" }
    FxBurst { area: 240; burst: 36; speed: 300; life: 700; color: "#bfe0ff" }
}
