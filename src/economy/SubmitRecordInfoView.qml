import QtQuick
import QtQuick.Layouts
import Dravik

SubmitRecordInfo {
    id: root

    _allowed: allowed
    _notAllowed: not_allowed
    _allowedText: allowed_text
    _priceText: price
    _allowedClose: allowed_close
    _notAllowedClose: not_allowed_close
    _purchase: purchase
    _charge: charge
    _loading: waiting

    component Close: RoundButton {
        anchors { right: parent.right; top: parent.top; margins: -18 }
        width: 68
        height: 68
        iconName: "close"
    }

    Frame { anchors.fill: parent }
    Heading { y: 36; width: parent.width; centered: true; text: "Leaderboard Access" }
    Divider { x: 32; y: 100; width: parent.width - 64 }

    Item {
        id: waiting
        anchors.fill: parent

        Spinner { anchors.centerIn: parent; visible: root.problem === "" }
        ListNotice { visible: root.problem !== ""; text: root.problem; canRetry: true; onRetry: root.StartPanel() }
    }
    Item {
        id: allowed
        anchors.fill: parent

        Close { id: allowed_close }
        ColumnLayout {
            anchors { centerIn: parent; verticalCenterOffset: 20 }
            width: parent.width - 64
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; name: "crown"; size: 160 }
            Heading { Layout.fillWidth: true; centered: true; text: "You are entered"; color: Theme.success }
            Label { id: allowed_text; Layout.fillWidth: true; centered: true; lineHeight: 1.3 }
        }
    }
    Item {
        id: not_allowed
        anchors.fill: parent

        Close { id: not_allowed_close }
        ColumnLayout {
            anchors { fill: parent; margins: 36; topMargin: 136 }
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; name: "crown"; size: 140 }
            Label { Layout.fillWidth: true; centered: true; text: "Submit your records to the leaderboard, from now until its next lottery." }
            Label { id: price; Layout.fillWidth: true; Layout.fillHeight: true; centered: true; verticalAlignment: Text.AlignTop; color: Theme.brassLight; font.weight: Font.DemiBold; font.pixelSize: 28 }
            Label { Layout.fillWidth: true; visible: text !== ""; centered: true; maximumLineCount: 2; text: root.problem; color: Theme.danger; font.pixelSize: 26 }
            Button { id: purchase; Layout.fillWidth: true; text: "Buy Access"; iconName: "key"; primary: true }
            Button { id: charge; Layout.fillWidth: true; text: "Top Up"; iconName: "wallet"; primary: true }
        }
    }
}
