import QtQuick
import Dravik

// What every operator's scene stands on. Its children fill the room below the header.
Item {
    property alias title: header.title
    default property alias items: body.data

    anchors.fill: parent

    data: [
        Backdrop { dim: 0.55 },
        Item { id: body; anchors { fill: parent; topMargin: header.height } },
        Header {
            id: header
            hasBack: false

            Caption { text: "For operators" }
            Icon { name: "key" }
        }
    ]
}
