import QtQuick
import Dravik

IconBar {
    id: root

    property int count: 10
    property real iconSize: 36

    implicitWidth: count * (iconSize + row.spacing) - row.spacing
    implicitHeight: iconSize
    icons: row
    sprite_full: "art/ui/mana_full.svg"
    sprite_empty: "art/ui/mana_empty.svg"

    Row {
        id: row
        spacing: 2

        Repeater { model: root.count; Icon { size: root.iconSize } }
    }
}
