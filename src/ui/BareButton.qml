import QtQuick
import QtQuick.Templates as T
import Dravik

// A button with a sound and no looks: fill it with your own, following `hovered`, `down` and `enabled`.
T.AbstractButton {
    id: root

    readonly property string handleKind: "Button"
    property string sound: "sound/click.ogg"

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    ButtonAudio { button: root; click_audio: root.sound }
}
