import QtQuick
import QtQuick.Layouts
import Dravik

// A bar and a line of status for a `job` that has `running`, `failed` and `progress`.
ColumnLayout {
    id: root

    property QtObject job
    property alias label: status_line

    Layout.fillWidth: true
    spacing: 8

    ProgressBarView { Layout.fillWidth: true; value: root.job.progress; value_max: 1 }
    RowLayout {
        spacing: Theme.gap

        Spinner { implicitWidth: 48; implicitHeight: 48; visible: root.job.running }
        Label {
            id: status_line
            Layout.fillWidth: true
            Layout.preferredHeight: 116
            color: root.job.failed ? Theme.danger : root.job.running ? Theme.text : Theme.success
        }
    }
}
