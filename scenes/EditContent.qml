import QtQuick
import Dravik

Item {
    GameServices {}
    ToolPage {
        title: "Content editor"

        ContentEditorView {}
    }
}
