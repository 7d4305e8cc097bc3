import QtQuick
import QtQuick.Layouts
import Dravik

UIPanel {
    id: root

    required property GameUI hud
    property alias quitLabel: quit.label

    anchors.fill: parent

    Dialog {
        title: "Menu"
        boxWidth: 560
        closable: true
        onClosed: root.hud.OnClickBack()

        Button { Layout.fillWidth: true; text: "Back to the match"; primary: true; onClicked: root.hud.OnClickBack() }
        Button { Layout.fillWidth: true; visible: root.hud.restartable; iconName: "refresh"; text: "Restart"; onClicked: root.hud.OnClickRestart() }
        Button { id: quit; Layout.fillWidth: true; danger: true; iconName: "flag"; onClicked: root.hud.OnClickQuit() }
    }
}
