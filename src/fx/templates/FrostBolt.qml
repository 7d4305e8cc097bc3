import QtQuick
import Dravik

Item {
    Projectile { speed: 14; explode_fx: "FrostBurst"; explode_audio: "sound/impact.ogg" }
    Particles { x: -15; width: 30; height: 30; source: "art/fx/star.svg"; color: "#9fdcff"; rate: 80; life: 420; size: 42; speed: 480; angle: 90; spread: 9 }
    Picture { anchors.centerIn: parent; width: 200; height: 200; source: "art/ui/spark.svg"; color: "#58b4ff" }
    Picture { anchors.centerIn: parent; width: 120; height: 120; source: "art/fx/shard.svg"; color: "#e4f7ff"; rotation: 180 }
}
