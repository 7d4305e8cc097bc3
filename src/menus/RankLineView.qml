import QtQuick
import Dravik

RankLine {
    id: root

    readonly property var medal: ({"1": "#f2cd5c", "2": "#cfd6e4", "3": "#d69560"})[rank.text]

    height: 72

    ranking: rank
    player: name
    elo_txt: elo
    winrate_txt: winrate
    highlight: own

    ListRow { anchors.fill: parent; hoverEnabled: false; sound: ""; onClicked: root.OnClick() }
    Rectangle { id: own; anchors.fill: parent; radius: Theme.radius; color: Qt.alpha(Theme.brass, 0.2); border.width: 2; border.color: Theme.brass }
    Rectangle { anchors.centerIn: rank; width: 54; height: 54; radius: 27; color: root.medal ?? "transparent" }
    Label { id: rank; width: 120; height: parent.height; centered: true; color: root.medal ? Theme.ink : Theme.parchment; font.weight: Font.Bold }
    Label { id: name; anchors { fill: parent; leftMargin: 140; rightMargin: 420 } wrapMode: Text.NoWrap; font.weight: Font.DemiBold }
    Label { id: elo; x: parent.width - 400; width: 200; height: parent.height; centered: true; color: Theme.brassLight; font.weight: Font.DemiBold }
    Label { id: winrate; x: parent.width - 200; width: 200; height: parent.height; centered: true }
}
