import QtQuick
import QtQuick.Layouts
import Dravik

CostSelector {
    id: root

    anchors.fill: parent
    selector: amount

    Dialog {
        title: "How much mana?"
        boxWidth: 700

        Label { Layout.fillWidth: true; centered: true; text: "You can spend up to " + amount.value_max + "." }
        IconBarView { Layout.alignment: Qt.AlignHCenter; count: 9; iconSize: 56; implicitWidth: max_value * 58; value: amount.value; max_value: amount.value_max }
        NumberSelectorView { id: amount; Layout.alignment: Qt.AlignHCenter }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            spacing: Theme.gap

            Button { width: 240; text: "Cancel"; onClicked: root.OnClickCancel() }
            Button { width: 240; text: "OK"; primary: true; onClicked: root.OnClickOK() }
        }
    }
}
