import QtQuick
import Dravik

// Whose turn it is, how long it lasts, and the button that ends it. An observer changes sides here instead.
Item {
    id: root

    required property GameUI hud
    required property bool ownTurn
    property alias countLabel: turn_count
    property alias timerLabel: turn_timer
    property alias button: end_turn
    property alias animator: animator

    width: 256
    height: 250

    HudPlate { anchors.fill: parent; lit: root.ownTurn }
    Label { id: turn_count; y: 10; width: parent.width; height: 52; centered: true; color: Theme.brassLight; font.bold: true }
    Button {
        id: end_turn
        anchors.centerIn: parent
        width: parent.width - 24
        height: 108
        visible: !root.hud.observing
        primary: true
        opacity: enabled ? 1 : 0.8
        fontSize: root.ownTurn ? 42 : 28
        text: root.ownTurn ? "End turn" : "Opponent's turn"
        onClicked: root.hud.OnClickNextTurn()
    }
    Button {
        id: swap_sides
        anchors.fill: end_turn
        visible: root.hud.observing
        iconName: "eye"
        text: "Swap"
        onClicked: root.hud.OnClickSwapObserve()
    }
    Row {
        id: clock
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 11 }
        spacing: 8

        Icon { name: "hourglass"; size: 46; visible: turn_timer.visible }
        Numeral { id: turn_timer; height: 46; font.pixelSize: 38; color: root.hud.hurry ? Theme.danger : Theme.text }
    }
    TriggerAnimator {
        id: animator

        NumberAnimation { objectName: "pulse"; target: clock; property: "scale"; from: 1.6; to: 1; duration: 500; easing.type: Easing.OutCubic }
    }
}
