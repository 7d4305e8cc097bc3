import QtQuick
import QtQuick.Layouts
import Dravik

SettingsPanel {
    id: root
    anchors.fill: parent

    master_vol: master_row.slider
    music_vol: music_row.slider
    sfx_vol: effects_row.slider
    quality: quality_row.slider
    resolution: resolution_row.slider
    windowed: windowed
    master_vol_txt: master_row.valueLabel
    music_vol_txt: music_row.valueLabel
    sfx_vol_txt: effects_row.valueLabel
    quality_txt: quality_row.valueLabel
    resolution_txt: resolution_row.valueLabel

    Dialog {
        title: "Settings"
        boxWidth: 1140
        closable: true
        onClosed: root.OnClickOK()

        SettingRow { id: master_row; iconName: "sound"; text: "Volume" }
        SettingRow { id: music_row; iconName: "music"; text: "Music" }
        SettingRow { id: effects_row; iconName: "swords"; text: "Effects" }
        Divider {}
        SettingRow { id: quality_row; iconName: "star"; text: "Quality" }
        SettingRow { id: resolution_row; iconName: "eye"; text: "Resolution" }
        Toggle { id: windowed; Layout.leftMargin: 4; text: "Windowed"; label.x: 64; label.font.pixelSize: Theme.body }
        Button { id: settings_ok; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 300; text: "OK"; primary: true; onClicked: root.OnClickOK() }
    }
}
