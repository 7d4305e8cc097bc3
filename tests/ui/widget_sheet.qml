Item {
    Backdrop { dim: 0.35 }
    Header {
        title: "Widgets"
        Chip { iconName: "coin"; text: "1,250" }
        Chip { iconName: "zkt"; text: "40" }
        RoundButton { iconName: "settings" }
    }
    Frame {
        x: 48; y: 160; width: 1120; height: 880

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Row {
                Tab { text: "Play"; iconName: "swords"; group: "sheet"; active: true }
                Tab { text: "Collection"; iconName: "cards"; group: "sheet" }
                Tab { text: "Shop"; iconName: "shop"; group: "sheet" }
            }
            Heading { text: "A heading" }
            Label { Layout.fillWidth: true; text: "Body text wraps when it has a width, and stays readable on a phone at half this size." }
            Caption { text: "A caption, for what matters less" }
            Row {
                spacing: Theme.gap
                Button { id: play; text: "Play"; primary: true }
                Button { text: "Friends"; iconName: "friends" }
                Button { text: "Delete"; danger: true }
                Button { id: locked; text: "Locked"; enabled: false }
                Button { iconName: "edit" }
            }
            Row {
                spacing: Theme.gap
                Input { id: user; width: 500; placeholderText: "Username"; iconName: "user" }
                Input { width: 500; password: true; text: "secret"; iconName: "lock" }
            }
            RowLayout {
                spacing: 40
                Toggle { id: owned; text: "Owned"; checked: true }
                Toggle { text: "Gilded" }
                Slider { id: volume; to: 100; stepSize: 1; value: 60 }
                TextButton { text: "Forgot?" }
            }
            RowLayout {
                spacing: 16
                Dropdown { id: order; implicitWidth: 320; options: ["Name", "Attack", "Health", "Cost"] }
                Spinner {}
                Particles { width: 100; height: 60; rate: 60; color: Theme.ember }
                Icon { name: "gem_mana"; size: 90; Numeral { anchors.fill: parent; text: "7"; font.pixelSize: 52 } }
                Icon { name: "gem_hp"; size: 90; grey: true }
                Icon { name: "art/avatars/fox.svg"; size: 90; radius: 45 }
                Icon { name: "art/avatars/owl.svg"; size: 90; noise_fade: 0.5 }
            }
        }
    }
    Frame {
        x: 1200; y: 160; width: 672; height: 470

        ScrollList {
            id: list
            anchors { fill: parent; margins: 32 }

            Repeater {
                model: 20

                ListRow {
                    width: parent.width
                    selected: index === 1
                    Icon { x: 20; y: 20; name: "trophy" }
                    Label { x: 88; height: parent.height; text: "Row " + (index + 1) }
                }
            }
        }
    }
    Frame {
        x: 1200; y: 654; width: 672; height: 386

        Flow {
            anchors { fill: parent; margins: 32 }
            spacing: Theme.gap

            NumberSelectorView { value_max: 3 }
            IconButtonView { source: "art/icons/team_ember.svg"; active: true }
            IconButtonView { source: "art/icons/team_tide.svg" }
            OptionSelectorView { options: [{value: "easy", title: "Easy"}] }
            AvatarView { width: 84; height: 84 }
            IconBarView { value: 3; max_value: 5; count: 5 }
            ProgressBarView { value: 3; value_max: 5 }
            ToggleTextView { text: "Rare"; checked: true }
        }
    }
    NotificationPanelView {}
    BlackPanelView {}
}
