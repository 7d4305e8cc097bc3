import QtQuick
import QtQuick.Layouts
import Dravik

ChargeWalletPanel {
    id: root
    anchors.fill: parent

    _usdtChargeButton: buy_usdt
    _zktChargeButton: buy_zkt
    _refreshButton: refresh
    trade_error: error
    current_wallet: balances
    loading: waiting
    _usdtAmount: usdt_amount
    _zktAmount: zkt_amount

    component Amount: Input {
        Layout.fillWidth: true
        placeholderText: enabled ? "Amount" : "Not on sale"
        maximumLength: 12
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    Dialog {
        id: dialog
        title: "Wallet"
        closable: true
        onClosed: root.ReturnToPreviousWindow()

        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "wallet"; size: 96 }
            Label { id: balances; x: 152; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 36; font.weight: Font.DemiBold }
            Button { id: refresh; anchors { right: parent.right; margins: 28; verticalCenter: parent.verticalCenter } text: "Refresh"; iconName: "refresh"; primary: root.paying }
        }
        GridLayout {
            Layout.topMargin: 12
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Amount { id: usdt_amount; iconName: "usdt" }
            Button { id: buy_usdt; Layout.preferredWidth: 300; text: "Top Up USDT" }
            Amount { id: zkt_amount; iconName: "zkt" }
            Button { id: buy_zkt; Layout.preferredWidth: 300; text: "Top Up ZKT" }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 72

            Label { id: error; anchors.fill: parent; centered: true; fit: true; color: Theme.danger; font.pixelSize: 28 }
            Label {
                anchors.fill: parent
                visible: error.text === ""
                centered: true
                text: root.paying ? "Finish paying in your browser, then press Refresh." : "You pay on a page that opens in your browser."
                color: root.paying ? Theme.success : Theme.muted
                font.pixelSize: 28
            }
        }
    }
    WaitCover { id: waiting; parent: dialog.box }
}
