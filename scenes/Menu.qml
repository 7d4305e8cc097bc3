import QtQuick
import QtQuick.Layouts
import Dravik

// The hub between matches.
Item {
    GameServices {}
    MainMenu {
        id: main_menu

        music: "sound/music_menu.ogg"
        ambience: "sound/ambience_menu.ogg"
        username_txt: header.usernameLabel
        credits_txt: header.usdtLabel
        zkt_txt: header.zktLabel
        avatar: header.avatar
        loader: matchmaking_panel.spinner
        version_text: play_panel.versionLabel
        deck_selector: play_panel.deckPane.selector
        deck_preview: play_panel.deckPane.preview
    }
    PaymentHandler {}
    GenerateRandomDeck {
        id: deck_generator

        heroes: ["brenna", "oswin", "ysolde"]
        soldiers: ["Soldire_recruit", "Soldire_pikeman", "Soldire_archer", "Soldire_shieldbearer", "Soldire_outrider",
                   "Soldire_captain"]
    }
    // Before the tabs, so that it hears the play panel open for the first time.
    DeckAccess {
        _randomDeckGenerator: deck_generator
        _playPanel: play_panel
        mainMenu: main_menu
        loading: play_panel.deckPane.loading
        onUserCanMakeDeck: play_panel.deckPane.ownDeck = true
        onRandomDeck: play_panel.deckPane.ownDeck = false
    }

    Backdrop { dim: 0.55 * (1 - play_panel.opacity) }

    // What the tabs show.
    Item {
        id: pages
        anchors { fill: parent; topMargin: header.height }

        PlayPanelView {
            id: play_panel
            menu: main_menu
            onDeckAccessClicked: deckPane.ownDeck ? deck_payment.Show() : deck_tooltip.Show()
            onCampaignClicked: campaign_panel.Show()
            onTournamentsClicked: tournament_overlay.ShowPanelForVictories()
        }
        CampaignPanelView { id: campaign_panel; _playPanel: play_panel }
        CollectionPanelView { id: collection_panel }
        PackPanelView { id: pack_panel }
        AdventurePanelView { id: adventure_panel; _playPanel: play_panel }
        LeaderboardPanelView { id: leaderboard_panel }
    }

    MenuHeader {
        id: header
        updating: main_menu.balances_stale
        onProfileClicked: player_panel.Show()
        onFriendsClicked: friend_panel.Show()
        onSettingsClicked: main_menu.OnClickSettings()

        Tab { id: play_tab; Layout.fillHeight: true; group: "menu"; text: "Play"; iconName: "swords"; ui_panel: play_panel; active: true }
        Tab { id: collection_tab; Layout.fillHeight: true; group: "menu"; text: "Collection"; iconName: "cards"; ui_panel: collection_panel }

        Tab { id: packs_tab; Layout.fillHeight: true; group: "menu"; text: "Packs"; iconName: "pack"; ui_panel: pack_panel }

        Tab { id: leaderboard_tab; Layout.fillHeight: true; group: "menu"; text: "Leaderboard"; iconName: "crown"; ui_panel: leaderboard_panel }
    }

    // Dialogs and screens that cover the header too.
    Item {
        id: overlays
        anchors.fill: parent

        CardZoomPanelView { id: card_zoom }
        PackZoomPanelView { id: pack_zoom }
        StarterDeckPanelView { id: starter_panel }
        JoinCodePanelView { id: join_code_panel }
        // An entry price may have come out of the balances in the header.
        TournamentOverlay { id: tournament_overlay; onShownChanged: if (!shown) main_menu.RefreshUserData() }
        PlayerPanelView { id: player_panel; web_account: main_menu.web_account }
        FriendPanelView { id: friend_panel; web_account: main_menu.web_account }
        DeckTooltip { id: deck_tooltip; main_panel: play_panel }
        DeckPaymentDialog { id: deck_payment; onClosed: main_menu.RefreshUserData() }
        // Last, since it opens over whichever screen sent the player to it.
        ChargeWalletPanelView { id: wallet_panel }
    }

    SettingsPanelView { id: settings_panel; tab_group: "menu" }
    MatchmakingPanelView { id: matchmaking_panel }
    Rectangle {
        id: start_wait
        anchors.fill: parent
        visible: main_menu.waiting
        color: Theme.shade

        Blocker {}
        Spinner { anchors.centerIn: parent; width: 140; height: 140 }
    }
    NotificationPanelView {}
    BlackPanelView {}
}
