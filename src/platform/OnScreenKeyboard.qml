import QtQuick
import Dravik

KeyBoardGameManager {
    id: root

    component KeyCap: KeyboardButtonController {
        id: key

        property alias letter: letter_text.text
        property alias action: action_text.text
        property alias iconName: icon.name

        signal clicked

        width: action === "" && iconName === "" ? 140 : 216
        height: 112

        containerIcon: icon
        containerText: letter_text
        containerActionText: action_text

        BareButton {
            anchors.fill: parent
            background: Plate { tint: key.containerFillImage; border.color: key.containerBorderImage; lit: parent.hovered; down: parent.down }
            onClicked: key.letter === "" ? key.clicked() : key.AddLetter()

            Label { id: letter_text; anchors.centerIn: parent; font.pixelSize: 48 }
            Label { id: action_text; anchors.centerIn: parent; font.pixelSize: 34; font.weight: Font.DemiBold }
            Icon { id: icon; anchors.centerIn: parent; size: 60 }
        }
    }

    // A key that is put in it stands before its letters.
    component KeyRow: Row {
        id: row

        property string letters

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        layoutDirection: Qt.RightToLeft

        Repeater { model: row.letters.split("").reverse(); KeyCap { letter: modelData } }
    }

    anchors.fill: parent
    visible: false

    textBox: typed

    ColorDataStore { borderColor: Theme.brassDark; fillColor: Theme.raised; textColor: Theme.text; actionTextColor: Theme.brassLight }
    Rectangle { anchors.fill: parent; color: Theme.shade; Blocker {} }

    KeyboardController {
        id: keys
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: rows.width + 2 * Theme.margin
        height: rows.height + 2 * Theme.margin

        smallAlphaRow1: small1
        smallAlphaRow2: small2
        smallAlphaRow3: small3
        capitalAlphaRow1: capital1
        capitalAlphaRow2: capital2
        capitalAlphaRow3: capital3
        numbers: digits
        splCharsNum1: marks1
        splCharsNum2: marks2
        splChars1: symbols1
        splChars2: symbols2
        actionNumbers: to_digits
        actionCapitalLetters: to_capitals
        actionSmallLetters: to_small

        Frame { anchors.fill: parent }

        Column {
            id: rows
            anchors.centerIn: parent
            width: 1660
            spacing: 12

            Well {
                width: parent.width
                height: 100
                focused: true

                Label { id: typed; anchors { fill: parent; margins: 20 } visible: !root.secret; centered: true; font.pixelSize: 44; wrapMode: Text.NoWrap; elide: Text.ElideLeft }
                Label { anchors.fill: typed; visible: root.secret; centered: true; font.pixelSize: 44; text: "\u25cf".repeat(typed.text.length) }
            }

            KeyRow { id: small1; letters: "qwertyuiop" }
            KeyRow { id: small2; letters: "asdfghjkl" }
            KeyRow { id: small3; letters: "zxcvbnm"; KeyCap { action: "Shift"; onClicked: keys.ShowCapitalLetters() } }
            KeyRow { id: capital1; letters: "QWERTYUIOP" }
            KeyRow { id: capital2; letters: "ASDFGHJKL" }
            KeyRow { id: capital3; letters: "ZXCVBNM"; KeyCap { action: "Shift"; onClicked: keys.ShowSmallLetters() } }
            KeyRow { id: digits; letters: "1234567890" }
            KeyRow { id: marks1; letters: "-_/:;()$&" }
            KeyRow { id: marks2; letters: ",?!'\"`"; KeyCap { action: "#+="; onClicked: keys.ShowSpecialChars() } }
            KeyRow { id: symbols1; letters: "[]{}#%^*+" }
            KeyRow { id: symbols2; letters: "=\\|~<>"; KeyCap { action: ",?!"; onClicked: keys.ShowSpecialCharsNum() } }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                KeyCap { id: to_digits; action: "123"; onClicked: keys.ShowSpecialCharsNum() }
                KeyCap { id: to_small; action: "abc"; onClicked: keys.ShowSmallLetters() }
                KeyCap { id: to_capitals; action: "ABC"; onClicked: keys.ShowCapitalLetters() }
                KeyCap { letter: "@" }
                KeyCap { letter: " "; width: 520 }
                KeyCap { letter: "." }
                KeyCap { id: erase; iconName: "back"; onClicked: erase.DeleteLetter() }
                KeyCap { id: done; action: "Done"; onClicked: done.SubmitWord() }
            }
        }
    }
}
