import QtQuick
import Dravik

// A Toggle whose text lights up while it is on.
Toggle {
    id: root

    ToggleText { toggle: root; toggle_txt: root.label; on_color: Theme.brassLight; off_color: Theme.muted }
}
