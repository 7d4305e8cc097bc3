import QtQuick
import QtMultimedia

// What a VideoPlayer draws on.
VideoOutput {
    anchors.fill: parent
    fillMode: VideoOutput.PreserveAspectCrop
}
