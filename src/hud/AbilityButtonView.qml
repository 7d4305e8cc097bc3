import QtQuick
import Dravik

AbilityButton {
    id: root

    implicitWidth: 200
    implicitHeight: 64
    text: caption
    focus_highlight: highlight

    onPointerEntered: MouseEnter()
    onPointerExited: MouseExit()
    onPointerClicked: if (interactable) OnClick()

    Plate { anchors.fill: parent; brass: root.interactable }
    Rectangle {
        id: highlight
        anchors { fill: parent; margins: -5 }
        radius: Theme.radius + 5
        color: "#30ffffff"
        border.width: 5
        border.color: Theme.success
    }
    Title {
        id: caption
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 4 }
        centered: true
        fit: true
        color: root.interactable ? Theme.ink : Theme.muted
        font.pixelSize: 30
    }
}
