import QtQuick
import Dravik

// A picture in the middle of an effect that grows from `from` times its size while it fades away.
Picture {
    id: root

    property real size: 300
    property real from: 0.3
    property int duration: 500
    property real progress: 0

    anchors.centerIn: parent
    width: size
    height: size
    source: "art/ui/spark.svg"
    scale: from + (1 - from) * (1 - Math.pow(1 - progress, 3))
    opacity: 1 - progress * progress

    NumberAnimation on progress { to: 1; duration: root.duration }
}
