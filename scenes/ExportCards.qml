import QtQuick
import QtQuick.Layouts
import Dravik

Item {
    GameServices {}
    ToolPage {
        title: "Card pictures"

        CardExporter {
            id: exporter
            anchors.fill: parent

            render_cam: easel
            card_ui: face

            Item {
                id: easel
                x: 200
                anchors.verticalCenter: parent.verticalCenter
                width: 535
                height: 750

                CardFace { id: face; anchors.fill: parent }
            }
            ToolForm {
                anchors { left: parent.left; leftMargin: 820; right: parent.right; rightMargin: 200; verticalCenter: parent.verticalCenter }
                title: "Export"
                hint: `One PNG of ${exporter.picture_width} x ${exporter.picture_height} for each deck-building card, into this folder:`

                Label { Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; text: exporter.export_path }
                ToolProgress { job: exporter; label.text: exporter.status }
            }
        }
    }
}
