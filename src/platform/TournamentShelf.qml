import QtQuick
import Dravik

// Tournament cards in centred rows. Those put in it are its fixed ones; any others are made as needed.
TournamnetView {
    id: root

    default property alias cards: list.items
    property real cardWidth: 430

    anchors.fill: parent
    visible: false

    _tournamentsRoot: list
    _staticTournaments: list
    _tournamentDataControllerPrefab: TournamentCard {}

    data: [
        ScrollList {
            id: list
            anchors { centerIn: parent; horizontalCenterOffset: 12 }
            width: columns * (root.cardWidth + spacing) - spacing + 24
            height: Math.min(contentHeight, parent.height - 2 * Theme.gap)
            columns: Math.max(1, Math.min(4, content.children.length))
            spacing: 28
        },
        Column {
            anchors.centerIn: parent
            visible: root.empty
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "hourglass"; size: 140 }
            Title { anchors.horizontalCenter: parent.horizontalCenter; text: "No tournament is running" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Come back later, with more victories." }
        }
    ]
}
