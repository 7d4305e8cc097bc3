import QtQuick
import Dravik

AdventurePanel {
    id: root
    anchors.fill: parent

    loading: waiting
    _detail: detail
    _cardPrefab: ChallengeCard {}
    _cardlistRoot: cards.content
    _matchesPanels: matches

    Backdrop { anchors.topMargin: -Theme.headerHeight; dim: 0.55 }
    RoundButton { id: back; x: 64; y: 40; iconName: "back"; onClicked: root.Hide() }
    Title { id: heading; x: 168; anchors { verticalCenter: back.verticalCenter; verticalCenterOffset: 3 } text: "Adventure" }
    Label {
        anchors { left: heading.right; leftMargin: 36; baseline: heading.baseline }
        text: root.failed && root.count > 0 && matches.visible ? "The list could not be refreshed." : "Duels for stakes and prizes."
        color: root.failed && root.count > 0 && matches.visible ? Theme.danger : Theme.parchment
    }

    Item {
        id: waiting
        anchors.fill: parent

        Spinner { anchors.centerIn: parent; width: 140; height: 140; visible: !root.failed }
    }
    Item {
        id: matches
        anchors.fill: parent

        ScrollList {
            id: cards
            anchors { left: parent.left; right: detail.left; top: parent.top; bottom: parent.bottom; topMargin: 132; leftMargin: 50 }
            columns: 3
            spacing: 24

            Component.onCompleted: content.padding = 14
        }
        ChallengeDetail {
            id: detail
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 36; rightMargin: 64 }
            width: 700
            visible: root.count > 0
        }
    }
    ListNotice {
        visible: waiting.visible ? root.failed : root.count === 0
        iconName: "map"
        text: root.failed ? "The challenges could not be loaded." : "No challenge is on offer just now."
        canRetry: root.failed
        onRetry: root.Show()
    }
}
