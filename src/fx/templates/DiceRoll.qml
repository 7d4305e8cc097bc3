import QtQuick
import Dravik

DiceRollFX {
    z: 2
    dice: [one, two, three, four, five, six]
    roll_speed: 6
    start_audio: "sound/dice_start.ogg"
    end_audio: "sound/dice_end.ogg"

    component Face: Rectangle {
        id: face

        // Places on a grid of three by three.
        property var pips
        property matrix4x4 pose
        property real light: 1

        anchors.centerIn: parent
        width: 150
        height: 150
        antialiasing: true
        color: Qt.darker("#fbf3dc", 1.9 - 0.9 * light)
        border { width: 4; color: Qt.darker(color, 1.35) }
        transform: Matrix4x4 { matrix: face.pose }

        Repeater {
            model: face.pips

            Rectangle {
                required property int modelData

                x: 20 + modelData % 3 * 40
                y: 20 + Math.floor(modelData / 3) * 40
                width: 30
                height: 30
                radius: 15
                color: face.pips.length === 1 ? "#b3261e" : Theme.ink
            }
        }
    }

    Picture { anchors.centerIn: parent; width: 620; height: 620; source: "art/ui/spark.svg"; color: "black" }
    Item {
        NumberAnimation on x { from: -420; to: 0; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation on y { from: -260; to: 0; duration: 1000; easing.type: Easing.OutBounce }

        Face { id: one; pips: [4] }
        Face { id: two; pips: [2, 6] }
        Face { id: three; pips: [2, 4, 6] }
        Face { id: four; pips: [0, 2, 6, 8] }
        Face { id: five; pips: [0, 2, 4, 6, 8] }
        Face { id: six; pips: [0, 2, 3, 5, 6, 8] }
    }
}
