import QtQuick
import Dravik

// A column at the right edge, or further left for what lies there itself. It takes no presses.
CardPreviewUI {
    id: root

    anchors.fill: parent
    ui_panel: preview
    card_ui: face
    desc: rules
    side_rows: [notes]
    status_lines: gains

    UIPanel {
        id: preview
        x: root.source.x > 1540 ? 770 : root.width - width - 14
        y: 14
        width: 364
        height: face.height + 8 + notes.height
        display_speed: 8
        transformOrigin: Item.TopRight
        scale: Math.min(1, (root.height - 28) / height)

        Rectangle { anchors { fill: parent; margins: -8 } radius: 26; color: Theme.night; border { width: 2; color: Theme.brassDark } }
        CardFace { id: face; width: parent.width }
        Column {
            id: notes
            y: face.height + 8
            width: parent.width
            spacing: 6

            HudPlate {
                width: parent.width
                height: rules.height + 28
                visible: rules.text !== ""
                color: Theme.night

                Label { id: rules; x: 16; y: 14; width: parent.width - 32; markup: true; font.pixelSize: Theme.small }
            }
            Column {
                id: gains
                spacing: 6

                Repeater {
                    model: 6

                    StatusLine {
                        width: notes.width
                        height: effect.y + effect.height + 12
                        title: name
                        desc: effect

                        HudPlate { anchors.fill: parent; color: Theme.panel; border.color: Theme.line }
                        Heading { id: name; x: 16; y: 8; width: parent.width - 32; font.pixelSize: 28 }
                        Label { id: effect; x: 16; y: 44; width: parent.width - 32; markup: true; font.pixelSize: Theme.small }
                    }
                }
            }
        }
    }
}
