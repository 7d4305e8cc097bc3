import QtQuick
import Dravik

PackPanel {
    id: root

    anchors.fill: parent
    grid_content: shelf
    pack_prefab: PackTile {}
    show_starter_pack: true

    ScrollList {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: -64 }
        width: 1440
        height: 700

        CardGrid {
            id: shelf
            width: parent.width
            height: tiles.height
            grid: tiles

            Grid { id: tiles; anchors.horizontalCenter: parent.horizontalCenter; columns: 3; spacing: 40 }
        }
    }
    Button {
        id: open_packs
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 376 }
        width: 560
        height: 100
        fontSize: 42
        text: "Open Packs"
        iconName: "gift"
        primary: root.has_packs
        onClicked: root.OnClickOpenPacks()
    }
}
