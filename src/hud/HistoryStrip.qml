import QtQuick
import Dravik

// It fills from the table's centre line outwards.
TurnHistoryBar {
    id: root

    readonly property int places: 6
    readonly property real step: 64

    width: 60
    height: places * step - 4
    history_lines: lines

    Item {
        id: lines

        Repeater {
            model: root.places

            TurnHistoryLine {
                id: line
                objectName: "action_" + index
                y: (root.is_opponent ? root.places - 1 - index : index) * root.step
                width: 60
                height: 60
                hoverable: true
                hover: tooltip
                card_img: art

                Picture { id: art; anchors { fill: parent; margins: 2 } radius: 9 }
                Rectangle {
                    anchors.fill: parent
                    radius: 11
                    color: "transparent"
                    border.width: 3
                    border.color: line.hovered ? Theme.brassLight : root.is_opponent ? Theme.ember : Theme.tide
                }
                // It names players, whose names are theirs to choose.
                HoverTargetUI {
                    id: tooltip
                    anchors.fill: parent
                    delay: 0.1
                    text_size: 26
                    box_height: 80
                    markup: false
                }
            }
        }
    }
}
