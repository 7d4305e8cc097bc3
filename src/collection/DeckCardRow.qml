import QtQuick
import Dravik

// A card in the deck that is being edited.
DeckLineFace {
    id: root

    height: 66
    image: art
    frame: border
    title: name
    value: count
    cost: mana

    IconValue {
        id: mana
        x: 6
        y: 5
        width: 56
        height: 56
        image: gem

        Gem { id: gem; centre: Qt.point(28, 28); size: 56; source: "art/ui/gem_mana.svg"; label.text: mana.value >= 100 ? "X" : mana.value }
    }
    Picture { id: art; x: 72; y: 7; width: 34; height: 34 }
    Picture { id: border; x: 68; y: 4; width: 42; height: 58 }
    Label {
        id: name
        anchors { fill: parent; leftMargin: 122; rightMargin: 56 }
        wrapMode: Text.NoWrap
        font.pixelSize: 26
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
    Numeral { id: count; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
}
