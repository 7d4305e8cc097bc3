import QtQuick
import QtQuick.Layouts
import Dravik

StarterDeckPanel {
    id: root

    anchors.fill: parent
    decks: choices
    error: status.error

    Dialog {
        title: "Choose Your Starter Deck"
        boxWidth: 1640
        closable: true
        onClosed: root.Hide()

        Label { Layout.fillWidth: true; centered: true; text: "It is free, and every card in it joins your collection." }
        Row {
            id: choices
            Layout.alignment: Qt.AlignHCenter
            spacing: 28

            Repeater {
                model: 3

                ListRow {
                    id: choice
                    objectName: "starter_" + index
                    width: 496
                    height: 620
                    visible: index < root.hero_art.length
                    selected: hovered
                    onClicked: root.OnClickDeck(index)

                    Picture { x: 8; y: 8; width: parent.width - 16; height: 380; radius: 8; mode: Picture.Crop; source: root.hero_art[index] ?? "" }
                    DeckDisplayView { x: 12; y: 318; width: parent.width - 24; height: 280; faces: 3 }
                }
            }
        }
        TradeStatus { id: status; Layout.topMargin: -8; Layout.bottomMargin: -24; panel: root; hint: "Tap a deck to take it" }
    }
}
