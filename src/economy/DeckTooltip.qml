import QtQuick
import QtQuick.Layouts
import Dravik

TooltipController {
    id: root
    anchors.fill: parent

    message: message
    purchase_button: purchase
    charge_button: charge

    Dialog {
        id: dialog
        title: "Deck Access"
        closable: true
        onClosed: root.Hide()

        Icon { Layout.alignment: Qt.AlignHCenter; name: "cards"; size: 120 }
        Label { Layout.fillWidth: true; centered: true; text: "With deck access you play the deck you choose, in place of a random one." }
        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: message.implicitHeight + 8

            // Its text ends with a line break, which is the space below it.
            Label { id: message; x: 24; y: 22; width: parent.width - 48; centered: true; color: Theme.parchment; font.pixelSize: 28 }
        }
        RowLayout {
            Layout.topMargin: 8
            spacing: Theme.gap

            Button { id: charge; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Top Up"; iconName: "wallet"; primary: !purchase.enabled }
            Button { id: purchase; Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Buy Access"; iconName: "key"; primary: true }
        }
    }
    WaitCover { parent: dialog.box; visible: root.waiting }
}
