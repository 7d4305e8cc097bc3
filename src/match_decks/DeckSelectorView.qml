import QtQuick
import Dravik

DeckSelector {
    implicitWidth: decks.implicitWidth
    implicitHeight: decks.implicitHeight
    deck_dropdown: decks

    DropdownValueView { id: decks; anchors.fill: parent }
}
