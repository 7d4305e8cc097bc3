import QtQuick
import QtQuick.Layouts
import Dravik

// A line of a form. The keyboard neither corrects it nor begins it with a capital.
Input {
    Layout.fillWidth: true
    // A hidden item would keep the focus, and go on taking keys.
    enabled: visible
    iconName: password ? "lock" : "user"
    maximumLength: 256
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
