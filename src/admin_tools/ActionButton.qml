import QtQuick
import Dravik

// Runs the content editor's action that its text names.
Button {
    id: root

    property QtObject editor
    readonly property bool idle: editor !== null && text !== "" && !editor.HasEffect(text)

    implicitHeight: 72
    fontSize: 30
    label.opacity: idle ? 0.55 : 1
    onClicked: editor.Run(text)

    Caption {
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: root.idle
        text: "does nothing"
    }
}
