import QtQuick
import Dravik

HandPack {
    id: root

    width: 228
    height: 320
    pack_sprite: picture
    pack_glow: glow
    pack_quantity: badge.label
    pack_open_fx: "PackBurst"
    pack_open_audio: "sound/pack_open.ogg"

    onPointerEntered: OnMouseEnterCard()
    onPointerExited: OnMouseExitCard()
    onPointerPressed: OnMouseDownCard()
    onPointerReleased: OnMouseUpCard()

    Item {
        id: glow
        anchors.fill: parent

        Icon { anchors.centerIn: parent; name: "spark"; size: 860; color: Theme.brassLight }
        Particles { anchors.fill: parent; rate: 50; speed: 170; size: 30 }
    }
    Picture { id: picture; anchors.fill: parent }
    CountBadge { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: -22; height: 52; iconName: "pack" }
}
