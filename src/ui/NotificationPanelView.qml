import QtQuick
import QtQuick.Layouts
import Dravik

NotificationPanel {
    anchors.fill: parent
    z: 800

    _titleText: question.titleLabel
    _descriptionText: description
    _okButton: ok
    _cancelButton: cancel
    _TimerPaneldescriptionText: notice_text
    yesNoPanel: question
    timerPanel: notice

    Dialog {
        id: question

        Label { id: description; Layout.fillWidth: true; centered: true; maximumLineCount: 12 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            spacing: Theme.gap

            Button { id: cancel; text: "Cancel" }
            Button { id: ok; text: "OK"; primary: true }
        }
    }
    Frame {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: notice_text.width + 2 * Theme.margin
        height: notice_text.height + 64
        blocks: false

        Label { id: notice_text; anchors.centerIn: parent; width: 1040; centered: true; markup: true }
    }
}
