import QtQuick
import Dravik

// A soft light, or with a dark colour a shadow, around the card that it is in.
Picture {
    property real reach: 30

    anchors.fill: parent
    anchors.margins: -reach
    source: "art/fx/halo.svg"
    mode: Picture.Stretch
}
