import QtQuick
import Dravik

// All that surrounds the table. Its children, the cards and effects, lie above the players' frames and below the rest.
GameUI {
    id: root

    default property alias table: table.data
    readonly property real middle: height / 2

    game_canvas: frames
    panel_canvas: panels
    top_canvas: covers
    menu_panel: match_menu
    quit_btn: match_menu.quitLabel
    turn_count: turn.countLabel
    turn_timer: turn.timerLabel
    end_turn_button: turn.button
    timeout_animator: turn.animator
    timeout_audio: "sound/timer.ogg"
    _connectionTest: watchdog

    data: [
        // Without a web account there is no back end to lose: solo and peer matches go on with no internet.
        InternetConnectionTest { id: watchdog; watching: root.web_account },
        RewardManager {},

        Layer {
            id: frames
            name: "UI"
            anchors.fill: parent

            PlayerFrame { id: other_frame; y: root.middle; is_opponent: true }
            PlayerFrame { objectName: "own_frame"; y: root.middle }
            HeroPower { objectName: "other_power"; x: 262; y: root.middle - 250 - height / 2; opponent: true }
            HeroPower { objectName: "own_power"; x: 262; y: root.middle + 250 - height / 2 }
            HistoryStrip { objectName: "other_history"; x: 1558; y: root.middle - 20 - height; is_opponent: true }
            HistoryStrip { objectName: "own_history"; x: 1558; y: root.middle + 20 }
            TurnPane { id: turn; x: 1644; y: root.middle - height / 2; hud: root; ownTurn: !other_frame.has_turn }
        },

        Item { id: table; anchors.fill: parent },

        Layer {
            id: panels
            name: "UI"
            anchors.fill: parent

            SeatChat { objectName: "other_chat"; is_opponent: true }
            SeatChat { objectName: "own_chat"; canWrite: !root.observing }
            RoundButton {
                id: menu_button
                anchors { right: parent.right; top: parent.top; margins: 24 }
                iconName: "menu"
                onClicked: root.OnClickMenu()
            }
            CardPreview {}
            TargetPrompt { id: target_prompt; anchors { centerIn: parent; verticalCenterOffset: -322 } }
            CardSelectorView { id: card_selector }
            ChoiceSelectorView { id: choice_selector }
            CostSelectorView { id: cost_selector }
            WarningLine { id: warning; anchors { centerIn: parent; verticalCenterOffset: 280 } }
        },

        Layer {
            id: covers
            name: "UI"
            anchors.fill: parent

            EndGamePanelView { id: end_panel }
            LoadPanelView { id: load_panel; onLeave: root.OnClickQuit() }
            ConnectionPanelView { id: connection_panel }
            MatchMenu { id: match_menu; hud: root }
            BlackPanelView {}
        }
    ]
}
