import QtQuick
import Dravik

CardSelector {
    id: root

    anchors.fill: parent
    content: carousel
    title: heading
    subtitle: explanation
    select_button: select
    select_button_text: select.label
    card_spacing: 230
    card_prefab: CardSelectorCard {
        width: 420
        height: face.height
        card_ui: face

        CardFace { id: face; width: parent.width }
    }

    Rectangle { anchors.fill: parent; color: "#e404070e"; Blocker {} }

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: 1080

        Title { id: heading; y: 44; width: parent.width; centered: true; font.pixelSize: 68 }
        Label { id: explanation; x: 260; y: 134; width: parent.width - 520; height: 76; centered: true; fit: true; markup: true }
        Behaviour {
            id: carousel
            y: 220
            width: parent.width
            height: 620
            collider: true
            onPointerPressed: root.OnClickMouseDown()
            onPointerReleased: root.OnClickMouseUp()
        }
        Column {
            anchors.centerIn: carousel
            visible: root.card_count === 0
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cards"; size: 160; opacity: 0.5 }
            Label { text: "There are no cards here"; color: Theme.muted; font.pixelSize: 36 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 846
            visible: root.card_count > 1

            RoundButton { id: previous; iconName: "arrow_left"; enabled: root.selection_index > 0; onClicked: root.OnClickPrev() }
            Label { width: 200; height: next.height; centered: true; text: (root.selection_index + 1) + " of " + root.card_count }
            RoundButton {
                id: next
                iconName: "arrow_right"
                enabled: root.selection_index < root.card_count - 1
                onClicked: root.OnClickNext()
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 956
            spacing: Theme.gap

            Button { width: 260; text: select.visible ? "Cancel" : "Close"; onClicked: root.OnClickCancel() }
            Button { id: select; width: 260; primary: true; onClicked: root.OnClickOK() }
        }
    }
}
