import QtQuick
import Dravik

PlayCard { opponent: true }
