import QtQuick
import QtQuick.Layouts
import Dravik

// A fan of a deck's dearest cards, as large as there is room for, over its title and size.
DeckDisplay {
    id: root

    property int faces: 5
    property bool counted: true

    implicitWidth: 560
    implicitHeight: 260
    deck_title: title
    card_count: counted ? count : null
    ui_cards: fan

    Item {
        id: fan
        anchors { fill: parent; bottomMargin: 56 }

        Repeater {
            model: root.faces

            CardFace {
                readonly property real place: index - (root.faces - 1) / 2
                readonly property real step: Math.min(width * 0.8, (fan.width - width * 1.25) / Math.max(1, root.faces - 1))

                x: (fan.width - width) / 2 + place * step
                y: place * place * height * 0.018
                width: fan.height * 0.64
                rotation: place * 5
            }
        }
    }
    RowLayout {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Heading { id: title; Layout.maximumWidth: root.width - (root.counted ? 140 : 0); font.pixelSize: 30 }
        Label { id: count; visible: root.counted; font.pixelSize: 26; font.weight: Font.DemiBold }
    }
}
