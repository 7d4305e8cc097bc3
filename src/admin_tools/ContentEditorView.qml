import QtQuick
import QtQuick.Layouts
import Dravik

ContentEditor {
    id: root

    readonly property var tools: [
        { name: "ClientCardHandler", about: "Every local card",
          hint: "All loaded cards, by mytharid. SaveToFile only logs where the file would go." },
        { name: "FindCardData", about: "Search",
          hint: "Lists a card once for each of its name, id, title and mytharid that holds the text. Case counts." },
        { name: "CardRenamer", about: "Level names",
          hint: "A character's levels have its number plus 0, 1000, 2000 and 3000, and are named after the first." },
        { name: "CardGenerator", about: "The server's list",
          hint: "Fetch the card services' list to compare it. Check finds repeated pictures and missing numbers." },
        { name: "SyncCardsWithServer", about: "Select for removal",
          hint: "Adds the cards numbered 221 to 289 to the list. It removes nothing." },
        { name: "AddCardMytharID", about: "Renumber",
          hint: "Numbers the cards from start upward, until this window closes. No file changes." },
        { name: "AllCardLevelGenerator", about: "New levels",
          hint: "Levels are written by hand, in a card's file." }
    ]

    component Action: ActionButton { editor: root }
    component Line: RowLayout { Layout.fillWidth: true; spacing: Theme.gap }
    component Field: Input { Layout.fillWidth: true; implicitWidth: 200; implicitHeight: 72; font.pixelSize: 26 }
    component Cell: Label { font.pixelSize: 26; wrapMode: Text.NoWrap }

    anchors { fill: parent; margins: 32 }

    tool: "ClientCardHandler"
    exists_cards: exists_cards
    new_cards: new_cards
    level_cards: level_cards
    mythar_id: mythar_id
    search_text: search_text
    renumbered_cards: renumbered_cards
    first_number: first_number

    ColumnLayout {
        id: chooser
        width: 400
        height: parent.height
        spacing: 14

        Repeater {
            model: root.tools

            ListRow {
                objectName: modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                selected: root.tool === modelData.name
                onClicked: root.Select(modelData.name)

                Column {
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter

                    Heading { text: modelData.about; font.pixelSize: 32 }
                    Caption { text: modelData.name }
                }
            }
        }
    }

    ToolForm {
        id: form

        readonly property var chosen: root.tools.find(each => each.name === root.tool) ?? root.tools[0]

        anchors { left: chooser.right; leftMargin: 28; right: parent.right }
        title: chosen.name
        hint: chosen.hint

        Line {
            visible: root.tool === "ClientCardHandler"
            Action { text: "SaveToFile" }
        }
        Line {
            visible: root.tool === "FindCardData"
            Field { id: search_text; iconName: "search"; placeholderText: "Text to find"; onAccepted: root.Run("SearchCard") }
            Action { text: "SearchCard"; primary: true }
        }
        Line {
            visible: root.tool === "CardRenamer"
            Field { id: mythar_id; placeholderText: "MytharID"; implicitWidth: 170 }
            Action { text: "GetLevels"; fontSize: 26 }
            Action { text: "FIndMytharID"; fontSize: 26 }
            Action { text: "CheckAllCards"; primary: true; fontSize: 26 }
            Action { text: "Updateid"; implicitWidth: 170; fontSize: 26 }
            Action { text: "Rename"; implicitWidth: 170; fontSize: 26 }
        }
        Line {
            visible: root.tool === "CardGenerator"
            Field { id: new_cards; placeholderText: "NewCardList: card ids, or *" }
            Action { text: "Check" }
            Field { id: exists_cards; placeholderText: "ExistsCards: card ids, or *" }
            Action { text: "Shuffle" }
        }
        Line {
            visible: root.tool === "CardGenerator"
            spacing: 14
            Action { Layout.fillWidth: true; text: "Fetch list"; primary: true; implicitWidth: 160 }
            Action { Layout.fillWidth: true; text: "GetAllMythars"; implicitWidth: 220; fontSize: 26 }
            Action { Layout.fillWidth: true; text: "finndDuplications"; implicitWidth: 260; fontSize: 26 }
            Action { Layout.fillWidth: true; text: "compareWithClineCards"; implicitWidth: 330; fontSize: 26 }
            Action { Layout.fillWidth: true; text: "GenerateServerCards"; implicitWidth: 290; fontSize: 26 }
        }
        Line {
            visible: root.tool === "SyncCardsWithServer"
            Action { text: "RemoveCards1"; primary: true }
        }
        Line {
            visible: root.tool === "AddCardMytharID"
            Field { id: renumbered_cards; placeholderText: "CardsCollection: card ids, or *" }
            Field { id: first_number; Layout.fillWidth: false; placeholderText: "start" }
            Action { text: "updateMytharID"; primary: true }
        }
        Line {
            visible: root.tool === "AllCardLevelGenerator"
            Field { id: level_cards; placeholderText: "cardData: card ids, or *" }
            Action { text: "Show" }
            Action { text: "CreateCard" }
        }
    }

    ToolOutput {
        id: results
        anchors { left: form.left; top: form.bottom; topMargin: 24; bottom: parent.bottom }
        width: 740
        title: root.list_title
        emptyText: "The list is empty."
        model: root.rows
        delegate: Row {
            spacing: Theme.gap

            Cell { width: 76; horizontalAlignment: Text.AlignRight; color: Theme.brass; text: modelData[0] }
            Cell { width: 270; text: modelData[1] }
            Cell { width: 270; color: Theme.muted; text: modelData[2] }
        }

        Spinner { anchors { right: parent.right; top: parent.top; margins: 26 } width: 48; height: 48; visible: root.fetching }
    }
    ToolOutput {
        anchors { left: results.right; leftMargin: 24; right: parent.right; top: results.top; bottom: parent.bottom }
        title: "Log of " + root.last_action
        emptyText: "Nothing to report."
        model: root.log_lines
        delegate: Label {
            width: parent ? parent.width : 0
            font.pixelSize: 26
            color: modelData[0] === "info" ? Theme.text : Theme.danger
            text: modelData[1]
        }
    }
}
