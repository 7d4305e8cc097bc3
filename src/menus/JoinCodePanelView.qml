import QtQuick
import QtQuick.Layouts
import Dravik

JoinCodePanel {
    id: root
    anchors.fill: parent

    code_field: code_field

    Dialog {
        title: "Join by Code"
        closable: true
        onClosed: root.Hide()

        Label { Layout.fillWidth: true; centered: true; text: "Agree on a code with a friend. When you both enter it, your duel begins." }
        RowLayout {
            Layout.topMargin: 12
            spacing: Theme.gap

            Input {
                id: code_field
                Layout.fillWidth: true
                iconName: "key"
                placeholderText: "3 characters or more"
                maximumLength: 16
                font.capitalization: length > 0 ? Font.AllUppercase : Font.MixedCase
            }
            Button { id: randomize; text: "Random"; iconName: "die_5"; onClicked: root.OnClickRandomize() }
        }
        Button {
            id: join
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredWidth: 300
            enabled: root.can_join
            text: "Join"
            primary: true
            onClicked: root.OnClickJoinCode()
        }
    }
}
