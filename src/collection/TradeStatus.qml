import QtQuick
import QtQuick.Layouts
import Dravik

// The line beneath a trade's buttons: a wait, a refusal (link `error`), or else a hint.
Item {
    id: root

    required property TradePanel panel
    property alias error: refusal
    property string hint: panel.too_dear ? "That costs more than you have" : ""

    Layout.fillWidth: true
    implicitHeight: 64

    Spinner { id: wait; anchors.centerIn: parent; width: 56; height: 56; visible: root.panel.pending > 0 }
    Label { id: refusal; anchors.fill: parent; visible: !wait.visible; centered: true; fit: true; color: Theme.danger; font.pixelSize: 28 }
    Caption { anchors.centerIn: parent; visible: !wait.visible && refusal.text === ""; text: root.hint }
}
