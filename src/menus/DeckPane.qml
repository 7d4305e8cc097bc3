import QtQuick
import QtQuick.Layouts
import Dravik

// Says which deck the next match is played with: the chosen one with deck access, and a dealt one without.
Frame {
    id: root

    required property MainMenu menu
    property bool ownDeck: false
    property alias selector: deck_selector
    property alias preview: deck_preview
    property alias loading: checking

    signal deckAccessClicked

    Item {
        anchors { fill: parent; margins: 32 }
        visible: !checking.visible && root.ownDeck

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Heading { text: "Your deck" }
            DeckSelectorView { id: deck_selector; Layout.fillWidth: true; Layout.preferredHeight: 72 }
        }
        DeckDisplayView { id: deck_preview; anchors { fill: parent; topMargin: 90; bottomMargin: -8 } }
        RoundButton { id: extend_access; anchors { right: parent.right; bottom: parent.bottom; margins: -4 } width: 68; height: 68; iconName: "hourglass"; onClicked: root.deckAccessClicked() }
    }
    Item {
        anchors { fill: parent; margins: 32 }
        visible: !checking.visible && !root.ownDeck

        Repeater {
            model: ["tide", "grove", "ember"]

            Picture {
                x: 22 + index * 30
                y: (parent.height - (deck_access.visible ? 90 : 0) - height) / 2 + Math.abs(index - 1) * 6
                width: 122
                height: 171
                rotation: (index - 1) * 10
                source: "art/cardbacks/" + modelData + ".svg"
            }
        }
        Column {
            x: 240
            y: (parent.height - (deck_access.visible ? 90 : 0) - height) / 2
            width: parent.width - x

            Heading { text: "Random deck" }
            Label {
                width: parent.width
                text: "Each match deals you a new deck: cards you own first, then soldiers and others."
                color: Theme.parchment
                font.pixelSize: 26
            }
        }
        Button {
            id: deck_access
            anchors.bottom: parent.bottom
            width: parent.width
            height: 76
            visible: root.menu.web_account
            text: "Play Your Own Deck"
            iconName: "key"
            fontSize: 32
            onClicked: root.deckAccessClicked()
        }
    }
    ColumnLayout {
        id: checking
        anchors.centerIn: parent
        width: parent.width - 96
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter; visible: !root.menu.record_failed }
        Icon { Layout.alignment: Qt.AlignHCenter; visible: root.menu.record_failed; name: "warning"; size: 72 }
        Label {
            Layout.fillWidth: true
            centered: true
            text: root.menu.record_failed ? "Your account could not be loaded." : "Fetching your decks..."
        }
        Button { Layout.alignment: Qt.AlignHCenter; visible: root.menu.record_failed; text: "Retry"; primary: true; onClicked: root.menu.RefreshUserData() }
    }
}
