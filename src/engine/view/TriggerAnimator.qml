import QtQuick

// Holds animations for C++ to start by name: TriggerAnimator { SequentialAnimation { objectName: "pulse"; ... } }
Item {
    readonly property string handleKind: "TriggerAnimator"
    default property list<Animation> animations
}
