import QtQuick
import Dravik

// The discard pile on the left, and the deck on the right.
BoardDeck {
    id: root

    width: 250
    height: 200
    hoverable: true
    hover_panel: counts
    deck_render: back
    deck_value: deck_count.label
    discard_value: discard_count.label

    component Pile: HoverFX {
        width: 118
        height: 165
        collider: true
        scale: pressed ? 0.96 : 1
        fx: light
        onPointerEntered: PointerEnter()
        onPointerExited: PointerExit()

        Halo { id: light; reach: 18; color: "#a0f6e2a8"; visible: false }
    }

    component Count: Rectangle {
        property alias label: number

        y: 148
        width: 68
        height: 46
        radius: 23
        color: Theme.well
        border { width: 2; color: Theme.brassDark }

        Numeral { id: number; anchors.centerIn: parent; color: Theme.text }
    }

    Pile {
        objectName: "discard"
        onPointerPressed: root.ShowDiscardCards()

        Rectangle { anchors.fill: parent; radius: 10; color: Theme.well; border { width: 2; color: Theme.brassDark } }
        Icon { anchors.centerIn: parent; name: "skull"; size: 68; opacity: 0.6 }
    }
    Pile {
        objectName: "deck"
        x: 132
        onPointerPressed: root.ShowDeckCards()

        Picture { id: back; anchors.fill: parent; source: "art/cardbacks/brass_deck.svg" }
    }
    UIPanel {
        id: counts

        Count { id: discard_count; x: 25 }
        Count { id: deck_count; x: 155 }
    }
}
