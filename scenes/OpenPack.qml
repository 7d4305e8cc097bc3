import QtQuick
import Dravik

// The table on which packs are opened.
Item {
    GameServices {}
    Backdrop { dim: 0.6 }

    // Where a pack is to be dropped.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        opacity: table.revealing ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 300 } }

        Icon {
            anchors.centerIn: parent
            name: "spark"
            size: 1300
            color: Theme.brass
            opacity: fan.is_dragging || table.opening > 0 ? 0.9 : 0.3

            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 440
            height: 440
            radius: 220
            color: Theme.shade
            border { width: 4; color: fan.is_dragging ? Theme.brassLight : Theme.brassDark }

            Rectangle { anchors { fill: parent; margins: 14 } radius: 206; color: "transparent"; border { width: 2; color: Qt.alpha(Theme.brass, 0.3) } }
            Icon { anchors.centerIn: parent; name: "emblem"; size: 260; visible: !pack_wait.visible; opacity: fan.is_dragging ? 1 : 0.6 }
            Spinner { id: pack_wait; anchors.centerIn: parent; width: 150; height: 150; visible: fan.loading || table.opening > 0 }
        }
    }
    Heading {
        id: hint
        anchors { centerIn: parent; verticalCenterOffset: table.revealing ? 260 : 172 }
        text: table.all_revealed ? "Tap to continue"
            : table.revealing ? "Tap each card to turn it over"
            : pack_wait.visible ? ""
            : fan.load_failed ? "Your packs could not be loaded"
            : fan.has_packs ? "Drag a pack here to open it"
            : "You have no packs to open. The shop has more."
    }

    Repeater {
        model: 5

        BoardRef {
            required property int modelData

            x: stage.width / 2 + (modelData - 2) * 356
            y: stage.height / 2 - 70 + (modelData - 2) ** 2 * 12
            type: 4  // BoardRefType::PackCard
            index: modelData
        }
    }
    HandPackArea {
        id: fan
        // The fan stands half a spacing left of its area.
        x: (parent.width + card_spacing) / 2
        y: parent.height - 130
        hand_area: hand
        pack_template: HandPackView {}
        card_spacing: 260
        card_angle: 4

        Item { id: hand }
    }
    OpenPackMenu {
        id: table
        anchors.fill: parent
        card_prefab: PackCardView {}
    }

    Layer {
        anchors.fill: parent
        name: "UI"

        Header {
            title: "Open Packs"
            onBack: table.OnClickBack()

            Button { visible: fan.load_failed && !fan.loading; text: "Try Again"; iconName: "refresh"; onClicked: fan.LoadPacks() }
        }
        NotificationPanelView {}
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: opacity > 0

        NumberAnimation on opacity { from: 1; to: 0; duration: 400 }
    }
}
