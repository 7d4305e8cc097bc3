import QtQuick
import QtQuick.Particles
import Dravik

// Sparks from this item's area: `rate` a second while `playing`, and `burst` of them at the start. Sizes and speeds
// are in pixels; `angle` is in degrees clockwise from the right. For anything richer use QtQuick.Particles itself.
Item {
    id: root

    readonly property string handleKind: "Particles"
    property bool playing: true
    property string source: "art/ui/spark.svg"
    property color color: Theme.brassLight
    property real rate: 20
    property int burst: 0
    property int life: 900
    property real size: 28
    property real endSize: size / 4
    property real speed: 80
    property real angle: 270
    property real spread: 180
    property real gravity: 0
    // 1 adds light, 0 covers.
    property real glow: 1

    function fire(count) {
        emitter.burst(Math.ceil(count * stage.detail))
    }

    Component.onCompleted: if (burst > 0) fire(burst)

    ParticleSystem {
        id: sparks
        anchors.fill: parent
        paused: !root.visible

        ImageParticle {
            source: Theme.sprite(root.source, root.color, root.glow)
            // Particles that do not turn are drawn as points, which ignore the scale of the stage.
            rotationVariation: 180
        }
        Emitter {
            id: emitter
            anchors.fill: parent
            enabled: root.playing && root.rate > 0
            emitRate: root.rate * stage.detail
            maximumEmitted: root.burst + Math.ceil(root.rate * root.life / 700) + 1
            lifeSpan: root.life
            lifeSpanVariation: root.life / 4
            size: root.size
            endSize: root.endSize
            sizeVariation: root.size / 3
            velocity: AngleDirection {
                angle: root.angle
                angleVariation: root.spread
                magnitude: root.speed
                magnitudeVariation: root.speed / 2
            }
            acceleration: PointDirection { y: root.gravity }
        }
    }
}
