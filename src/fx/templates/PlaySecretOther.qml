import QtQuick
import Dravik

PlaySecret { opponent: true }
