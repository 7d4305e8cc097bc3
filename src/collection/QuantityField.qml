import QtQuick
import QtQuick.Layouts
import Dravik

// A number to type or to step. Link its `input`.
RowLayout {
    property alias input: quantity

    function step(by) {
        quantity.text = Math.max(1, (parseInt(quantity.text) || 0) + by)
    }

    spacing: 10

    Label { Layout.fillWidth: true; text: "Quantity"; color: Theme.muted }
    Button { objectName: "less"; iconName: "minus"; onClicked: step(-1) }
    Input {
        id: quantity
        Layout.preferredWidth: 250
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 10
    }
    Button { objectName: "more"; iconName: "plus"; onClicked: step(1) }
}
