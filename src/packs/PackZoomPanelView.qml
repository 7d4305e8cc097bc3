import QtQuick
import QtQuick.Layouts
import Dravik

// It leaves the header free, so that the balances stay in view.
PackZoomPanel {
    id: root

    anchors { fill: parent; topMargin: Theme.headerHeight }

    pack_ui: pack
    desc: description
    buy_area: trade
    buy_quantity: amount.input
    buy_cost: buy.price
    buy_error: status.error

    Dialog {
        boxWidth: 1280
        closable: true
        onClosed: root.Hide()

        RowLayout {
            spacing: Theme.margin

            PackUI {
                id: pack
                Layout.preferredWidth: 400
                Layout.preferredHeight: 630
                pack_img: picture
                pack_title: name
                pack_quantity: badge.label
                quantity_bar: badge

                Picture { id: picture; width: parent.width; height: 560 }
                CountBadge { id: badge; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } height: 56; iconName: "pack" }
                Caption { anchors.centerIn: badge; visible: !badge.visible; text: "None owned"; font.pixelSize: Theme.body }
            }
            ColumnLayout {
                spacing: Theme.gap

                Title { id: name; Layout.fillWidth: true; fontSizeMode: Text.HorizontalFit }
                Label { id: description; Layout.fillWidth: true; Layout.fillHeight: true; verticalAlignment: Text.AlignTop; fit: true }
                Divider {}
                ColumnLayout {
                    id: trade
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    QuantityField { id: amount }
                    PriceButton { id: buy; Layout.fillWidth: true; text: "Buy"; primary: true; unaffordable: root.too_dear; onClicked: root.OnClickBuy() }
                    TradeStatus { id: status; panel: root }
                }
            }
        }
    }
}
