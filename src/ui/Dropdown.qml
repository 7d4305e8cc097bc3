import QtQuick
import QtQuick.Templates as T
import Dravik

T.AbstractButton {
    id: root

    readonly property string handleKind: "Dropdown"
    property var options: []
    property int currentIndex: 0
    property bool open: false

    text: options[currentIndex] ?? ""
    implicitWidth: 420
    implicitHeight: Theme.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    onClicked: open = options.length > 0
    onVisibleChanged: open = false

    background: Plate { lit: root.hovered || root.open; down: root.down }

    Label {
        anchors { fill: parent; leftMargin: 24; rightMargin: 68 }
        text: root.text
        wrapMode: Text.NoWrap
    }
    Icon {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        name: root.open ? "arrow_up" : "arrow_down"
        size: 32
    }

    // The list stands on the stage itself, so that no panel clips or covers it.
    Loader {
        active: root.open
        sourceComponent: Item {
            Blocker {
                objectName: "dropdown_options"
                parent: stage
                z: 2000
                onClicked: root.open = false

                Well {
                    readonly property point corner: root.mapToItem(stage, 0, 0)
                    readonly property real below: corner.y + root.height + 6

                    x: corner.x
                    y: below + height <= stage.height ? below : Math.max(0, corner.y - height - 6)
                    width: root.width
                    height: Math.min(root.options.length, 6.5) * 68 + 16
                    focused: true

                    ScrollList {
                        anchors { fill: parent; margins: 8 }
                        spacing: 0

                        Repeater {
                            model: root.options

                            T.AbstractButton {
                                width: parent.width
                                height: 68
                                hoverEnabled: true
                                onClicked: {
                                    const dropdown = root
                                    dropdown.currentIndex = index
                                    dropdown.open = false
                                }

                                Rectangle { anchors.fill: parent; visible: parent.hovered; radius: 8; color: Theme.raised }
                                Label {
                                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                                    text: modelData
                                    color: index === root.currentIndex ? Theme.brass : Theme.text
                                    wrapMode: Text.NoWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
