import QtQuick
import Dravik

// Body text. It wraps when it has a width, and ends in "..." when it has too little height.
Text {
    readonly property string handleKind: "Label"
    // Whether text that C++ sets may hold <b>, <i>, <color=...> and <size=...>.
    property bool markup: false
    property bool centered: false
    // Shrinks to fit its box.
    property bool fit: false

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.body
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: font.pixelSize / 2
}
