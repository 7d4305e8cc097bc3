import QtQuick
import Dravik

// Brings a played card to the side of the table, where it hides no target, holds it there and lets it fade.
Item {
    id: root

    // It comes from above, and stays long enough to be read.
    property bool opponent: false
    default property alias content: card.data

    Item {
        id: card
        x: -width / 2
        y: (root.opponent ? -500 : 200) - height / 2
        width: 340
        height: 476
        scale: 0.4
        opacity: 0

        Halo { reach: 48; color: root.opponent ? "#ff7a5c" : Theme.brassLight }
    }

    SequentialAnimation {
        running: true

        ParallelAnimation {
            NumberAnimation { target: card; property: "x"; to: 590; duration: 350; easing.type: Easing.OutCubic }
            NumberAnimation { target: card; property: "y"; to: root.opponent ? -500 : 10; duration: 350 }
            NumberAnimation { target: card; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
            NumberAnimation { target: card; property: "opacity"; to: 1; duration: 150 }
        }
        PauseAnimation { duration: root.opponent ? 1900 : 600 }
        NumberAnimation { target: card; property: "opacity"; to: 0; duration: 300 }
    }
}
