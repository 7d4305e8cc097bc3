import QtQuick
import QtQuick.Layouts
import Dravik

ChallengeDetailController {
    _view: view

    component Prize: Well {
        property alias title: side.text
        property alias iconName: badge.name
        property alias label: lines

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 226

        Icon { id: badge; x: 18; y: 12; size: 40 }
        Heading { id: side; x: 70; y: 12; font.pixelSize: 30 }
        Label { id: lines; x: 22; y: 58; width: parent.width - 44; elide: Text.ElideNone; font.pixelSize: 26 }
        Caption { x: 22; y: 58; visible: lines.text === ""; text: "Nothing" }
    }

    Frame { anchors.fill: parent }
    ChallengeDetailView {
        id: view
        anchors { fill: parent; margins: 32 }

        _Id: number
        _title: title
        _description: description
        _entranceFee: fee
        _winnerXp: winner.label
        _looserXp: looser.label
        _requirmentsRoots: requirements.content
        _requirmentsPrefab: RequirementRow { width: parent.width }
        _accept: accept
        _issueMessage: issue
        _lock: lock
        _image: image

        Picture { id: image; width: 196; height: 196; radius: 14; mode: Picture.Crop; grey: lock.visible }
        Rectangle { anchors.fill: image; radius: 14; color: "transparent"; border.width: 3; border.color: Theme.brassDark }
        Icon { id: lock; anchors.centerIn: image; name: "lock"; size: 96 }
        ColumnLayout {
            anchors { left: image.right; leftMargin: 24; right: parent.right; top: image.top; bottom: image.bottom }
            spacing: 0

            Row {
                spacing: 10

                Caption { text: "CHALLENGE"; color: Theme.brass; font.weight: Font.Bold; font.letterSpacing: 3 }
                Caption { id: number; color: Theme.brass; font.weight: Font.Bold }
            }
            Heading { id: title; Layout.fillWidth: true; Layout.preferredHeight: 56; fit: true }
            Label { id: description; Layout.fillWidth: true; Layout.fillHeight: true; fit: true; verticalAlignment: Text.AlignTop; color: Theme.parchment; font.pixelSize: 26 }
        }
        ColumnLayout {
            anchors { fill: parent; topMargin: image.height + 22 }
            spacing: 10

            RowLayout {
                spacing: 16

                Prize { id: winner; title: "Winner"; iconName: "trophy" }
                Prize { id: looser; title: "Loser"; iconName: "shield" }
            }
            Heading { text: "Requirements"; font.pixelSize: 30; Layout.topMargin: 4 }
            ScrollList {
                id: requirements
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 2

                Caption { parent: requirements; visible: requirements.content.children.length === 0; text: "None: open to all."; font.pixelSize: 26 }
            }
            Divider {}
            Label { id: fee; Layout.fillWidth: true; centered: true; fit: true; font.weight: Font.DemiBold }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.controlHeight

                Button { id: accept; anchors.fill: parent; text: "Accept"; iconName: "swords"; primary: true }
                Well { anchors.fill: parent; visible: issue.text !== ""; border.color: Qt.alpha(Theme.danger, 0.6) }
                Label { id: issue; anchors { fill: parent; margins: 6 } centered: true; fit: true; color: Theme.danger; font.pixelSize: 28 }
            }
        }
    }
}
