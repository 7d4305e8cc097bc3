import QtQuick
import Dravik

FxShowing { FxSealedCard {} }
