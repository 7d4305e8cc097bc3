import QtQuick
import Dravik

LeaderboardPanel {
    id: root
    anchors.fill: parent

    content: list.content
    line_template: RankLineView { width: parent.width; height: root.line_spacing - list.spacing }
    my_line: my_line
    test_text: local_notice.label
    _loading: waiting
    leaderboard_info: access
    scrollRect: list

    component ColumnTitle: Caption {
        color: Theme.brass
        font.weight: Font.Bold
        font.letterSpacing: 2
    }

    Frame {
        id: table
        x: access.visible ? 64 : (root.width - width) / 2
        y: 40
        width: 1200
        height: parent.height - 80

        Item {
            id: titles
            x: 36
            y: 34
            width: parent.width - 72
            height: 44

            ColumnTitle { width: 120; centered: true; text: "RANK" }
            ColumnTitle { x: 140; text: "PLAYER" }
            ColumnTitle { x: parent.width - 400; width: 200; centered: true; text: "RATING" }
            ColumnTitle { x: parent.width - 200; width: 200; centered: true; text: "WIN RATE" }
        }
        ScrollList {
            id: list
            anchors { top: titles.bottom; left: titles.left; right: titles.right; rightMargin: -24; bottom: my_line.top; bottomMargin: 30 }
            spacing: 8
        }
        Divider { anchors { left: titles.left; right: titles.right; bottom: my_line.top; bottomMargin: 14 } visible: root.count > 0 }
        RankLineView { id: my_line; anchors { left: titles.left; right: titles.right; bottom: parent.bottom; bottomMargin: 32 } }
        Caption { anchors.fill: my_line; visible: root.count > 0 && !my_line.visible; centered: true; text: "Finish a match against another player to take your place."; font.pixelSize: 26 }

        Spinner { id: waiting; anchors.centerIn: parent }
        ListNotice { id: local_notice; opacity: label.visible ? 1 : 0; iconName: "globe"; text: "The leaderboard needs an online account." }
        ListNotice {
            visible: !waiting.visible && !local_notice.label.visible && root.count === 0
            iconName: "crown"
            text: root.failed ? "The leaderboard could not be loaded." : "Nobody has finished a match yet. Be the first!"
            canRetry: root.failed
            onRetry: root.RefreshPanel()
        }
    }
    SubmitRecordInfoView {
        id: access
        anchors { top: table.top; bottom: table.bottom; right: parent.right; rightMargin: 64 }
        width: 556
        visible: false
        _leaderboardPanel: root
    }
}
