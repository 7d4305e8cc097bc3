import QtQuick
import QtQuick.Layouts
import Dravik

UpdatePresenter {
    id: root

    property alias problem: message.text

    signal updateClicked
    signal skipClicked

    anchors.fill: parent
    _updatePanel: update_panel
    _currentVersion: current_version
    _serverVersion: server_version
    _updateButton: update
    _skipButton: skip
    _description: description
    updateGroup: optional
    forceUpdateGroup: forced

    Item {
        id: update_panel
        anchors.fill: parent
        visible: false

        Backdrop {}
        Dialog {
            title: forced.visible ? "Update Required" : "Update Available"
            boxWidth: 1000

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Label { id: current_version; color: Theme.muted }
                Icon { name: "arrow_right"; size: 40 }
                Label { id: server_version; font.weight: Font.DemiBold }
            }
            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(360, description.implicitHeight) + 48
                visible: description.text !== ""

                ScrollList {
                    anchors { fill: parent; margins: 24; rightMargin: 8 }

                    Label { id: description; width: parent.width; markup: true; color: Theme.parchment }
                }
            }
            Label { Layout.fillWidth: true; visible: forced.visible; centered: true; text: "This version can no longer be played." }
            FormMessage { id: message; visible: text !== "" }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                spacing: Theme.gap

                Row { id: optional; Button { id: skip; text: "Later"; onClicked: root.skipClicked() } }
                Row { id: forced; Button { id: check_again; text: "Check Again"; iconName: "refresh"; onClicked: root.Retry() } }
                Button { id: update; text: "Update"; primary: true; onClicked: root.updateClicked() }
            }
        }
    }
}
