pragma Singleton
import QtQuick

// The game's colours, fonts and sizes. Sizes are design pixels, of which a phone shows two as one.
QtObject {
    readonly property color night: "#0a0f1c"
    readonly property color well: "#0c1322"
    readonly property color panel: "#141d33"
    readonly property color raised: "#223052"
    readonly property color line: "#364468"
    readonly property color shade: "#c004070e"

    readonly property color brassLight: "#f6e2a8"
    readonly property color brass: "#d9b466"
    readonly property color brassDark: "#8a6428"
    readonly property color parchment: "#f0dfb6"

    readonly property color text: "#fbf1d6"
    readonly property color muted: "#a3abc2"
    readonly property color ink: "#2a1c0c"
    readonly property color danger: "#f0796a"
    readonly property color success: "#86d47c"

    readonly property color ember: "#e8663a"
    readonly property color grove: "#62b556"
    readonly property color tide: "#4aa3e8"

    readonly property string titleFont: "Vollkorn"
    readonly property string textFont: "Inter"
    readonly property int huge: 96
    readonly property int title: 56
    readonly property int heading: 40
    readonly property int body: 30
    readonly property int small: 24

    readonly property int controlHeight: 80
    readonly property int headerHeight: 120
    readonly property int radius: 12
    readonly property int gap: 20
    readonly property int margin: 48
    readonly property real disabledOpacity: 0.45

    // Milliseconds for a control to answer the pointer.
    readonly property int quick: 110

    // The path of one of art/ui's pictures, by its bare name. A path, or nothing, is left as it is.
    function icon(name) {
        return name === "" || name.includes("/") ? name : "art/ui/" + name + ".svg"
    }

    // A tinted source for an ImageParticle, whose own `color` misses the particles that are made before it is first
    // drawn. With a `glow` of 1 it adds light; with 0 it covers.
    function sprite(path, tint, glow) {
        const c = Qt.color(String(tint))
        return "image://art/" + path + "?" + [c.r * c.a, c.g * c.a, c.b * c.a, c.a * (1 - glow)].join(",")
    }
}
