import QtQuick
import QtQuick.Layouts
import Dravik

// The home page: the ways to play, and the deck that they are played with.
UIPanel {
    id: root

    required property MainMenu menu
    property alias deckPane: deck_pane
    property alias versionLabel: version
    // Whether it is known where the player's deck comes from.
    readonly property bool ready: !deck_pane.loading.visible

    signal campaignClicked
    signal tournamentsClicked
    signal deckAccessClicked

    anchors.fill: parent

    Column {
        id: ways
        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: 1074
        spacing: 24

        QuickMatchTile {
            id: quick_match
            width: ways.width
            height: 340
            enabled: root.ready
            text: "Quick Match"
            onClicked: root.menu.web_account ? root.menu.OnClickPvP() : root.menu.OnClickPvP0()
        }
        Row {
            spacing: 24

            ModeTile {
                id: solo
                width: 342
                height: 400
                enabled: root.ready
                text: "Solo"
                blurb: "Practise against the computer"
                art: "art/cards/brass_colossus.svg"
                onClicked: root.menu.OnClickSolo()
            }
            ModeTile {
                id: campaign
                width: 342
                height: 400
                enabled: root.ready
                text: "Campaign"
                blurb: "Set battles, each with its own reward"
                art: "art/cards/oswin.svg"
                onClicked: root.campaignClicked()
            }
            ModeTile {
                id: adventure
                width: 342
                height: 400
                enabled: root.ready && root.menu.web_account
                text: "Adventure"
                blurb: root.menu.web_account ? "Take on challenges for stakes and prizes" : "Needs an online account"
                art: "art/cards/maelgrim.svg"
                onClicked: root.menu.OnClickAdventure()
            }
        }
        Row {
            spacing: 24

            Button { id: join_code; width: 525; height: 84; enabled: root.ready; text: "Join by Code"; iconName: "friends"; onClicked: root.menu.OnClickPlayCode() }
            Button { id: tournaments; width: 525; height: 84; text: "Tournaments"; iconName: "trophy"; onClicked: root.tournamentsClicked() }
        }
    }
    DeckPane {
        id: deck_pane
        anchors { left: ways.right; leftMargin: 48; right: parent.right; rightMargin: 64; bottom: footer.top; bottomMargin: 8 }
        height: 370
        menu: root.menu
        onDeckAccessClicked: root.deckAccessClicked()
    }
    RowLayout {
        id: footer
        anchors { left: deck_pane.left; right: deck_pane.right; bottom: ways.bottom; bottomMargin: -16; leftMargin: 12 }
        spacing: Theme.gap

        Caption { id: version; Layout.fillWidth: true }
        TextButton { id: sign_out; text: "Sign out"; onClicked: root.menu.OnClickLogout() }
        TextButton { id: quit; text: "Quit"; onClicked: root.menu.OnClickQuit() }
    }
}
