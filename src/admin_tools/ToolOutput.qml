import QtQuick
import QtQuick.Layouts
import Dravik

// A titled list of results, with a word for when it is empty.
Frame {
    id: root

    property alias title: heading.text
    property alias model: list.model
    property alias delegate: list.delegate
    property alias emptyText: empty.text

    Heading { id: heading; x: 36; y: 24; width: parent.width - 72; font.pixelSize: 34 }
    ScrollList {
        id: scroller
        anchors { fill: parent; topMargin: 80; leftMargin: 36; rightMargin: 20; bottomMargin: 24 }
        spacing: 8

        Repeater { id: list; onModelChanged: scroller.scrollToTop() }
    }
    Caption { id: empty; anchors.centerIn: scroller; visible: list.count === 0 }
}
