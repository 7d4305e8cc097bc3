import QtQuick
import Dravik

Item {
    Projectile { speed: 14; explode_fx: "FireBurst"; explode_audio: "sound/impact.ogg" }
    Particles { x: -12; width: 24; height: 24; color: "#ff6a20"; rate: 130; life: 380; size: 78; speed: 520; angle: 90; spread: 7 }
    Picture { anchors.centerIn: parent; width: 220; height: 220; source: "art/ui/spark.svg"; color: "#ff7a24" }
    Picture { anchors.centerIn: parent; width: 110; height: 110; source: "art/ui/spark.svg"; color: "#fff2b8" }
}
