import QtQuick
import QtQuick.Layouts
import Dravik

// The game's first scene: the intro, then the version check.
Item {
    GameServices {}
    IntroVidoController {
        id: intro

        player: video
        videoRenderer: video
        checkVersion: check
        _loadingPanle: loading_panel
    }
    CheckVersion {
        id: check

        updatePresenter: updates
        _loadingPanle: loading_panel
        videoController: intro
        onDownloadFailed: updates.problem = "The download page could not be opened."
    }

    VideoPlayer { id: video; anchors.fill: parent; source: "video/intro.mp4" }

    Item {
        id: loading_panel
        anchors.fill: parent

        // It comes up slowly, so that the moment before the video does not flash.
        ColumnLayout {
            anchors.centerIn: parent
            visible: !check.failed
            spacing: Theme.gap

            NumberAnimation on opacity { from: 0; to: 1; duration: 400; easing.type: Easing.InQuad; running: loading_panel.visible }

            Rotate {
                implicitWidth: 200
                implicitHeight: 200

                Icon { name: "emblem"; size: 200 }
            }
            Heading { Layout.alignment: Qt.AlignHCenter; text: "Loading" }
        }
        Loader {
            anchors.fill: parent
            active: check.failed
            sourceComponent: Backdrop {}
        }
        Dialog {
            visible: check.failed
            title: "No Connection"

            Icon { Layout.alignment: Qt.AlignHCenter; name: "globe"; size: 120 }
            Label { Layout.fillWidth: true; centered: true; text: "Dravik could not reach its services. Check your connection and try again." }
            Button { id: retry; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 12; text: "Retry"; primary: true; onClicked: updates.Retry() }
        }
    }
    UpdatePresenterView {
        id: updates
        onUpdateClicked: check.OpenUrlForDownload()
        onSkipClicked: intro.GoToNextScene()
    }
    Rectangle {
        anchors.fill: parent
        visible: intro.leaving
        opacity: intro.leaving ? 1 : 0
        color: "black"

        Behavior on opacity { NumberAnimation { duration: 950; easing.type: Easing.InCubic } }
        Blocker {}
    }
}
