import QtQuick
import Dravik

RequirmentController {
    height: 44

    _view: view

    RequirmentView {
        id: view
        anchors.fill: parent

        _conditionText: title
        _conditinStatus: status
        _satisfactionSprite: Theme.icon("check")
        _satisfactionColor: Theme.success
        _notSatisfaidSprite: Theme.icon("cross")
        _notSatisfaidColor: Theme.danger

        Picture { id: status; anchors.verticalCenter: parent.verticalCenter; width: 38; height: 38 }
        Label { id: title; anchors { fill: parent; leftMargin: 54 } font.pixelSize: 28 }
    }
}
