import QtQuick
import QtQuick.Templates as T
import Dravik

// Rows, or with `columns` a grid, that scroll. Rows say `width: parent.width`. C++ adds to `content`.
Flickable {
    id: root

    readonly property string handleKind: "ScrollList"
    readonly property Item content: cells
    default property alias items: cells.data
    property alias columns: cells.columns
    property alias spacing: cells.spacing

    function scrollToTop() {
        cancelFlick()
        contentY = 0
    }

    function scrollToBottom() {
        cancelFlick()
        cells.forceLayout()
        contentY = Math.max(0, contentHeight - height)
    }

    clip: true
    contentHeight: cells.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    flickableData: [
        Grid {
            id: cells
            width: root.width - 24
            columns: 1
            spacing: 12
        },
        // Flickable's own wheel steps are tiny.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const end = Math.max(0, root.contentHeight - root.height)
                root.contentY = Math.max(0, Math.min(end, root.contentY - event.angleDelta.y))
            }
        }
    ]

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar
        implicitWidth: 22
        leftPadding: 10
        visible: size < 1
        minimumSize: 0.08
        hoverEnabled: true
        background: Item { Rectangle { x: 10; width: 12; height: parent.height; radius: 6; color: Theme.night } }
        contentItem: Rectangle {
            radius: 6
            color: bar.pressed ? Theme.brassLight : bar.hovered ? Theme.brass : Theme.brassDark
        }
    }
}
