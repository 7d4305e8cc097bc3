import QtQuick
import Dravik

ChatUI {
    id: root

    property bool canWrite: false

    anchors.fill: parent
    chat_bubble: speech
    chat_audio: "sound/chat.ogg"
    chat_field_area: canWrite ? field_area : null
    chat_field: canWrite ? chat_input : null

    // Where no card ever stands: the opponent speaks in the strip between its hand and its row, beside its frame;
    // oneself in the column of one's frame, above one's avatar. A long line shrinks to fit its place.
    ChatBubble {
        id: speech

        readonly property real padX: 22
        readonly property real padY: 14
        readonly property real maxWidth: root.is_opponent ? 1100 : 352
        readonly property real maxHeight: root.is_opponent ? 104 : 166
        // The top edge of the opponent's, and the bottom edge of one's own.
        readonly property real edge: root.is_opponent ? root.height / 2 - 378 : root.height / 2 + 92

        msg_txt: words
        bubble: paper

        Rectangle {
            id: paper
            x: root.is_opponent ? 392 : Math.max(24, 150 - width / 2)
            y: root.is_opponent ? speech.edge : speech.edge - height
            width: Math.max(90, words.contentWidth + 2 * speech.padX)
            height: words.contentHeight + 2 * speech.padY
            radius: 22
            color: Theme.parchment

            Label {
                id: words
                x: speech.padX
                y: speech.padY
                width: speech.maxWidth - 2 * speech.padX
                height: speech.maxHeight - 2 * speech.padY
                verticalAlignment: Text.AlignTop
                fit: true
                minimumPixelSize: 18
                color: Theme.ink
                font.weight: Font.Medium
            }
        }
        // Its tail points at the speaker's frame, or down at one's avatar.
        Rectangle {
            x: root.is_opponent ? paper.x - 12 : 150 - 14
            y: root.is_opponent ? paper.y + 20 : speech.edge - 16
            z: -1
            width: 28
            height: 28
            rotation: 45
            antialiasing: true
            color: Theme.parchment
        }
    }

    RoundButton {
        id: chat_button
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        visible: root.canWrite
        iconName: "chat"
        onClicked: root.OnClickChat()
    }

    UIPanel {
        id: field_area
        anchors { right: chat_button.left; rightMargin: 12; verticalCenter: chat_button.verticalCenter }
        width: 900
        height: 108

        HudPlate { anchors.fill: parent; color: Theme.panel; Blocker {} }
        // As much as a bubble holds.
        Input { id: chat_input; x: 14; y: 14; width: 660; maximumLength: 160; placeholderText: "Say something" }
        Button { x: 686; y: 14; text: "Send"; primary: true; onClicked: root.OnClickSend() }
    }
}
