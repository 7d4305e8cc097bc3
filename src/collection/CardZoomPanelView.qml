import QtQuick
import QtQuick.Layouts
import Dravik

// It leaves the header free, so that the balances stay in view.
CardZoomPanel {
    id: root

    anchors { fill: parent; topMargin: Theme.headerHeight }

    card_ui: face
    title: name
    desc: description
    quantity_bar: badge
    quantity_txt: badge.label
    trade_tab: trade_tab
    trade_area: trade
    trade_quantity: amount.input
    buy_cost: buy.price
    sell_cost: sell.price
    trade_error: status.error
    _upgrade: upgrade_view

    Dialog {
        boxWidth: 1440
        closable: true
        onClosed: root.Hide()

        RowLayout {
            spacing: Theme.margin

            Item {
                Layout.preferredWidth: 510
                Layout.preferredHeight: 780

                CardFace { id: face; width: parent.width }
                CountBadge { id: badge; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } height: 56 }
                Caption { anchors.centerIn: badge; visible: !badge.visible; text: "Not owned"; font.pixelSize: Theme.body }
            }
            ColumnLayout {
                spacing: 8

                Title { id: name; Layout.fillWidth: true; fontSizeMode: Text.HorizontalFit }
                Label { id: description; Layout.fillWidth: true; Layout.fillHeight: true; verticalAlignment: Text.AlignTop; markup: true; fit: true; font.pixelSize: 28 }
                Row {
                    Tab { id: trade_tab; group: "card_zoom"; text: "Trade"; iconName: "shop"; ui_panel: trade_page }
                    Tab { id: upgrade_tab; group: "card_zoom"; text: "Upgrade"; iconName: "star"; ui_panel: upgrade_page }
                }
                Divider { Layout.topMargin: -8 }
                Item {
                    id: tab_pages
                    Layout.fillWidth: true
                    Layout.preferredHeight: 330

                    UIPanel {
                        id: trade_page
                        anchors.fill: parent

                        ColumnLayout {
                            id: trade
                            anchors { fill: parent; topMargin: 24 }
                            spacing: Theme.gap

                            QuantityField { id: amount }
                            RowLayout {
                                spacing: Theme.gap

                                PriceButton { id: sell; Layout.fillWidth: true; text: "Sell"; onClicked: root.OnClickSell() }
                                PriceButton { id: buy; Layout.fillWidth: true; text: "Buy"; primary: true; unaffordable: root.too_dear; onClicked: root.OnClickBuy() }
                            }
                            TradeStatus { id: status; panel: root }
                        }
                        Caption { anchors.centerIn: parent; visible: !trade.visible; text: "This card cannot be bought or sold" }
                    }
                    UIPanel {
                        id: upgrade_page
                        anchors.fill: parent

                        CardZoomPanelUpgradeView { id: upgrade_view; anchors { fill: parent; topMargin: 12 } upgradeTab: upgrade_tab.face }
                    }
                }
            }
        }
    }
}
