import QtQuick
import QtQuick.Layouts
import Dravik

// The deck that is being edited: its title, its hero and its cards.
UIPanel {
    id: root

    property alias titleInput: deck_name
    property alias countLabel: deck_count
    property alias heroes: hero_row
    property alias content: content
    property alias grid: lines

    signal saveClicked
    signal backClicked
    signal deleteClicked

    onVisibleChanged: scroll.scrollToTop()

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Input { id: deck_name; Layout.fillWidth: true; placeholderText: "Name your deck"; maximumLength: 60 }
        RowLayout {
            Row {
                id: hero_row
                spacing: 8

                Repeater {
                    model: ["brenna", "oswin", "ysolde"]

                    IconButtonView {
                        objectName: "hero_" + modelData
                        width: 88
                        height: 88
                        radius: 36
                        group: "deck_hero"
                        value: modelData
                        source: "art/cards/" + modelData + ".svg"

                        HoverTargetUI { anchors.fill: parent; text_size: 26; box_width: 660; delay: 0.25 }
                    }
                }
            }
            Column {
                Layout.fillWidth: true

                Label { id: deck_count; anchors.right: parent.right; font.pixelSize: 36; font.bold: true }
                Caption { anchors.right: parent.right; text: "cards" }
            }
        }
        Divider {}
        ScrollList {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: -16

            Item {
                id: content
                width: scroll.content.width
                height: 200

                Grid { id: lines; columns: 1; spacing: 4 }
                Caption {
                    y: 20
                    width: parent.width
                    visible: lines.visibleChildren.length === 0
                    centered: true
                    text: "Choose a hero above, then tap your cards to add them.\n\nHold a card for a closer look."
                }
            }
        }
        RowLayout {
            spacing: 12

            Button { id: deck_back; iconName: "back"; onClicked: root.backClicked() }
            Button { id: deck_delete; iconName: "trash"; danger: true; onClicked: root.deleteClicked() }
            Button { id: deck_save; Layout.fillWidth: true; text: "Save"; primary: true; onClicked: root.saveClicked() }
        }
    }
}
