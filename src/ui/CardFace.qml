import QtQuick
import Dravik

// The whole card. Give it a width; it is laid out at 856 x 1200 and scaled.
CardUI {
    id: root

    implicitWidth: 285
    implicitHeight: width * 1200 / 856

    card_image: art
    frame_image: frame
    team_icon: team
    rarity_icon: rarity
    cost_icon: cost_gem
    attack_icon: attack_gem
    hp_icon: hp_gem
    cost: cost_gem.label
    attack: attack_gem.label
    hp: hp_gem.label
    card_title: title
    card_text: rules
    card_flavour: flavour
    stats: traits
    _cardLevel: stars

    Item {
        anchors.centerIn: parent
        width: 856
        height: 1200
        scale: Math.min(root.width / width, root.height / height)

        Picture { id: art; x: 88; y: 40; width: 680; height: 680; mode: Picture.Crop }
        Picture { id: frame; anchors.fill: parent; source: "art/frames/standard.svg" }
        Title {
            id: title
            x: 100; y: 632; width: 656; height: 82
            centered: true
            color: Theme.text
            font.pixelSize: 64
            fontSizeMode: Text.HorizontalFit
        }
        Label {
            id: rules
            x: 122; y: 778; width: 612; height: 246
            centered: true
            fit: true
            markup: true
            color: Theme.ink
            font.pixelSize: 56
            font.weight: Font.DemiBold
            lineHeight: 0.92
        }
        Label {
            id: flavour
            x: 142; y: 790; width: 572; height: 222
            centered: true
            fit: true
            color: Theme.ink
            opacity: 0.75
            font.pixelSize: 46
            font.italic: true
            lineHeight: 0.92
        }
        Picture { id: team; x: 692; y: 24; width: 140; height: 140 }
        Picture { id: rarity; x: 390; y: 704; width: 76; height: 76 }
        Row {
            id: traits
            x: 100
            y: 490

            TraitView { trait: "beast" }
            TraitView { trait: "spell_power" }
        }
        LevelStars { id: stars; x: 428; y: 1129 }
        Gem { id: cost_gem; centre: Qt.point(106, 106); size: 212; source: "art/ui/gem_mana.svg" }
        Gem { id: attack_gem; centre: Qt.point(106, 1094); size: 212; source: "art/ui/gem_attack.svg" }
        Gem { id: hp_gem; centre: Qt.point(750, 1094); size: 212; source: "art/ui/gem_hp.svg" }
    }
}
