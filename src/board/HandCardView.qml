import QtQuick
import Dravik

HandCard {
    id: root

    width: 178
    height: 250
    z: glow.visible ? 1 : 0
    collider: true
    card_ui: face
    card_glow: glow
    onPointerEntered: OnMouseEnterCard()
    onPointerExited: OnMouseExitCard()
    onPointerPressed: OnMouseDownCard()
    onPointerReleased: OnMouseUpCard()

    Halo { reach: 22; color: "#90000000" }
    Halo {
        reach: 27
        color: "#62ff7a"
        opacity: root.affordable ? 0.9 : 0

        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
    Halo { id: glow; reach: 32; color: Theme.brassLight }
    CardFace { id: face; anchors.fill: parent }
}
