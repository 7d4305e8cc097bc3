import QtQuick
import QtQuick.Layouts
import Dravik

ChoiceSelector {
    id: root

    anchors.fill: parent
    choices: options

    Dialog {
        title: "Choose one"
        boxWidth: 900

        Column {
            id: options
            Layout.fillWidth: true
            spacing: 14

            Repeater {
                model: 4

                ChoiceSelectorChoice {
                    id: option
                    width: options.width
                    height: 140
                    title: name
                    subtitle: effect
                    highlight: light
                    button: row

                    ListRow {
                        id: row
                        objectName: "option_" + index
                        anchors.fill: parent
                        onHoveredChanged: hovered ? option.MouseEnter() : option.MouseExit()

                        Rectangle { id: light; anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 3; color: Theme.brass } }
                        Heading { id: name; x: 28; y: 14; width: parent.width - 56 }
                        Label { id: effect; x: 28; y: 66; width: parent.width - 56; height: 62; fit: true; markup: true }
                    }
                }
            }
        }
        Button { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 8; text: "Cancel"; onClicked: root.OnClickCancel() }
    }
}
