import QtQuick
import Dravik

// A whole match screen. An arena adds its picture, its sounds and its two rows of drop zones, which are its children.
Item {
    id: root

    property alias arena: backdrop.source
    property alias music: sounds.game_music
    property alias ambience: sounds.game_ambience
    default property alias rows: field.data
    // From the middle of the table to the middle of a row.
    readonly property real rowOffset: 138
    readonly property real middle: height / 2

    MatchServices {}
    GameCamera {}
    PlayerControls {}
    GameBoardFX {}
    SceneSettings {
        id: sounds
        start_audio: "sound/match_start.ogg"
        game_music: ["sound/music_match.ogg"]
        game_ambience: ["sound/ambience_match.ogg"]
    }

    Layer {
        name: "World"
        anchors.fill: parent

        Picture { id: backdrop; anchors.fill: parent; mode: Picture.Crop }
        Item { id: field; anchors.fill: parent }
        PlayerZone { x: 30; y: root.middle - 320; opponent: true }
        PlayerZone { x: 30; y: root.middle + 80 }
        BoardDeckView { objectName: "other_piles"; x: 1650; y: root.middle - 370; opponent: true }
        BoardDeckView { objectName: "own_piles"; x: 1650; y: root.middle + 176 }
    }

    MatchHud {
        anchors.fill: parent

        Layer {
            name: "World"
            anchors.fill: parent

            // A fan lies half a card to the left of its area, and leans by as much; the areas make up for both.
            OpponentHand {
                id: other_hand
                x: (root.width + card_spacing) / 2
                y: 66
                rotation: -card_angle / 2
                card_area: other_hand
                card_spacing: 84
                card_angle: 3
                card_offset_y: 2.2
                card_prefab: HandCardBack {
                    width: 128
                    height: 180
                    card_sprite: back

                    Halo { reach: 16; color: "#90000000" }
                    Picture { id: back; anchors.fill: parent; source: "art/cardbacks/brass.svg" }
                }
            }
            GameBoard { anchors.fill: parent; card_prefab: BoardCardView {} effects: effects }
        }

        Layer {
            name: "Hand"
            anchors.fill: parent

            HandCardArea {
                id: hand
                x: (root.width + card_spacing) / 2
                y: root.height - 138
                rotation: card_angle * 0.4
                card_area: hand
                card_spacing: Math.min(176, 940 / Math.max(1, card_count - 1))
                card_angle: Math.min(1.8, 8 / Math.max(1, card_count))
                card_offset_y: Math.min(2, 40 / Math.max(1, card_count * card_count))
                card_prefab: HandCardView {}
            }
        }

        AimingLine { anchors.fill: parent }
        Item { id: effects; anchors.fill: parent }
    }
}
