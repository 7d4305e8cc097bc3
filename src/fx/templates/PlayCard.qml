import QtQuick
import Dravik

FxShowing { CardFace { anchors.fill: parent } }
