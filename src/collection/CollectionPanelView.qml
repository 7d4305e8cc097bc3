import QtQuick
import QtQuick.Layouts
import Dravik

// From left to right: the filters, the grid of cards, and the decks.
CollectionPanel {
    id: root

    readonly property int edge: 20

    anchors.fill: parent

    scroll_rect: card_scroll
    scroll_content: card_grid
    grid_content: card_grid
    card_prefab: CollectionCardView {}
    _loading: card_wait
    team_filters: teams
    toggle_owned: owned
    toggle_not_owned: not_owned
    toggle_character: character
    toggle_spell: spell
    toggle_artifact: artifact
    toggle_equipment: equipment
    toggle_secret: secret
    toggle_common: common
    toggle_uncommon: uncommon
    toggle_rare: rare
    toggle_mythic: mythic
    toggle_foil: foil
    sort_dropdown: card_sort
    search: card_search

    deck_list_panel: deck_list
    card_list_panel: deck_editor
    deck_lines: deck_rows
    deck_title: deck_editor.titleInput
    deck_quantity: deck_editor.countLabel
    deck_content: deck_editor.content
    deck_grid: deck_editor.grid
    hero_powers: deck_editor.heroes
    deck_cards_prefab: DeckCardRow { width: deck_editor.content.width }

    onVisibleChanged: if (visible) RefreshStarterDeck()

    component FilterToggle: Toggle {
        signal changed

        Layout.fillWidth: true
        Layout.preferredHeight: 58
        onCheckedChanged: changed()
    }
    component FilterHeading: Heading {
        Layout.topMargin: 10
        font.pixelSize: 30
    }

    Frame {
        id: filters
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: root.edge }
        width: 280

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30; topMargin: 18; rightMargin: 12 }
            spacing: 0

            FilterHeading { text: "Show" }
            FilterToggle { id: owned; text: "Owned"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: not_owned; text: "Not owned"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: foil; text: "Gilded"; onChanged: root.OnChangeToggle() }
            FilterHeading { text: "Type" }
            FilterToggle { id: character; text: "Character"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: spell; text: "Spell"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: artifact; text: "Artifact"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: equipment; text: "Equipment"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: secret; text: "Secret"; onChanged: root.OnChangeToggle() }
            FilterHeading { text: "Rarity" }
            FilterToggle { id: common; text: "Common"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: uncommon; text: "Uncommon"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: rare; text: "Rare"; onChanged: root.OnChangeToggle() }
            FilterToggle { id: mythic; text: "Mythic"; onChanged: root.OnChangeToggle() }
        }
    }

    RowLayout {
        id: tools
        anchors { left: filters.right; right: decks.left; top: parent.top; margins: root.edge }
        spacing: 16

        Row {
            id: teams
            spacing: 8

            Repeater {
                model: ["ember", "grove", "tide", "neutral"]

                IconButtonView {
                    objectName: "team_" + modelData
                    width: Theme.controlHeight
                    height: Theme.controlHeight
                    group: "team_filter"
                    value: modelData
                    source: "art/icons/team_" + modelData + ".svg"
                }
            }
        }
        Input {
            id: card_search
            Layout.fillWidth: true
            iconName: "search"
            placeholderText: "Search"
            maximumLength: 60
            rightPadding: 76
            onTextChanged: root.OnChangeSearch()

            Spinner { id: card_wait; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } width: 52; height: 52 }
        }
        Dropdown {
            id: card_sort
            Layout.preferredWidth: 270
            options: ["By name", "By attack", "By health", "By mana"]
            onCurrentIndexChanged: root.OnChangeDropdown()
        }
    }
    ScrollList {
        id: card_scroll
        anchors { left: tools.left; right: tools.right; top: tools.bottom; bottom: parent.bottom; topMargin: 12; leftMargin: -6; rightMargin: -6 }
        visible: !root.record_missing
        opacity: root.nothing_matches ? 0 : 1

        CardGrid {
            id: card_grid
            width: parent.width
            height: card_scroll.height
            grid: cells

            Grid { id: cells; x: 10; y: 10; columns: 4; spacing: 16 }
        }
    }
    Column {
        anchors.centerIn: card_scroll
        visible: root.record_missing || root.nothing_matches
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: root.record_missing ? "warning" : "search"; size: 96 }
        Heading { text: root.record_missing ? "Your collection could not be loaded" : "No card matches these filters" }
        Button { anchors.horizontalCenter: parent.horizontalCenter; visible: root.record_missing; text: "Try Again"; iconName: "refresh"; onClicked: root.ReloadUser() }
    }

    Frame {
        id: decks
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: root.edge }
        width: 460

        UIPanel {
            id: deck_list
            anchors { fill: parent; margins: 24 }

            Heading { width: parent.width; height: 60; centered: true; text: "My Decks" }
            Spinner { anchors.right: parent.right; width: 56; height: 56; visible: root.saving }
            Divider { y: 66; width: parent.width }
            ScrollList {
                id: deck_rows
                anchors { fill: parent; topMargin: 84; rightMargin: -16 }
                spacing: 10

                Repeater { model: 15; DeckRow { width: deck_rows.content.width } }
            }
        }
        DeckEditor {
            id: deck_editor
            anchors { fill: parent; margins: 24 }
            onSaveClicked: root.OnClickSaveDeck()
            onBackClicked: root.OnClickDeckBack()
            onDeleteClicked: root.OnClickDeleteDeck()
        }
    }
}
