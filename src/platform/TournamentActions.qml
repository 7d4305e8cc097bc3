import QtQuick
import Dravik

// The join or the submit button, with the outcome of the last request at its end.
JoinSetScoreHandler {
    id: root

    signal joinClicked
    signal submitClicked

    implicitHeight: Theme.controlHeight

    _join: join
    _setScore: submit
    miniLoading: busy
    miniTick: tick
    miniRedCross: cross

    Button { id: join; anchors.fill: parent; text: "Join"; onClicked: root.joinClicked() }
    Button { id: submit; anchors.fill: parent; text: "Submit score"; primary: true; visible: false; onClicked: root.submitClicked() }

    Well {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 56
        height: 56
        radius: 28
        border.color: tick.visible ? Theme.success : cross.visible ? Theme.danger : Theme.brass
        opacity: busy.visible || tick.visible || cross.visible ? 1 : 0

        Icon { id: busy; anchors.centerIn: parent; name: "refresh"; size: 38; visible: false }
        Icon { id: tick; anchors.centerIn: parent; name: "check"; size: 38; visible: false }
        Icon { id: cross; anchors.centerIn: parent; name: "cross"; size: 38; visible: false }
    }
}
