import QtQuick
import QtQuick.Layouts
import Dravik

// Sells more days of deck access to a player who has some.
UIPanel {
    id: root

    signal closed

    anchors.fill: parent
    visible: false

    Dialog {
        title: "Extend Deck Access"
        closable: true
        onClosed: {
            root.Hide()
            root.closed()
        }

        DeckPayment {
            Layout.fillWidth: true
            Layout.preferredHeight: column.implicitHeight

            _cost: cost
            _paymentButton: purchase
            _loading: waiting
            _paymentSuccess: success
            _error: error
            _errorText: error

            ColumnLayout {
                id: column
                width: parent.width
                spacing: Theme.gap

                Label { id: cost; Layout.fillWidth: true; centered: true; lineHeight: 1.3 }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64

                    Spinner { id: waiting; anchors.centerIn: parent; width: 64; height: 64 }
                    Label { id: success; anchors.fill: parent; centered: true; color: Theme.success; text: "Your deck access has been extended." }
                    Label { id: error; anchors.fill: parent; centered: true; fit: true; color: Theme.danger }
                }
                Button { id: purchase; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 340; text: "Buy"; iconName: "key"; primary: true }
            }
        }
    }
}
