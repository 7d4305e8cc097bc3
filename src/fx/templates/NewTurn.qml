import QtQuick
import Dravik

TurnBannerFX {
    id: root

    FxBanner { text: root.yours ? "Your turn" : "Opponent's turn"; tone: root.yours ? Theme.brassLight : "#f09a88"; height: 130 }
}
