import QtQuick
import Dravik

// A number that must be read over a picture.
Label {
    centered: true
    color: "white"
    font.weight: Font.ExtraBold
    wrapMode: Text.NoWrap
    elide: Text.ElideNone
    style: Text.Outline
    styleColor: "#10131c"
}
