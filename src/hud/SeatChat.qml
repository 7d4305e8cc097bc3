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

    ChatBubble {
        id: speech
        x: 266
        y: root.height / 2 + (root.is_opponent ? -122 : 122)
        msg_txt: words
        bubble: paper

        Rectangle { x: -12; y: -14; width: 28; height: 28; rotation: 45; antialiasing: true; color: Theme.parchment }
        Rectangle {
            id: paper
            y: -height / 2
            width: Math.max(90, words.contentWidth + 48)
            height: words.height + 36
            radius: 22
            color: Theme.parchment

            Label { id: words; x: 24; y: 18; width: 560; maximumLineCount: 6; color: Theme.ink; font.weight: Font.Medium }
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
