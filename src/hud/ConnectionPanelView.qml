import QtQuick
import QtQuick.Layouts
import Dravik

ConnectionPanel {
    id: root

    anchors.fill: parent

    Dialog {
        title: "Connection lost"
        boxWidth: 720

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Label { Layout.fillWidth: true; centered: true; text: "Trying to reconnect. The match is lost if this takes too long." }
        Button { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 12; danger: true; iconName: "exit"; text: "Leave"; onClicked: root.OnClickQuit() }
    }
}
