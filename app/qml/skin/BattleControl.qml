import QtQuick
import Tabiji

// The speed and pause toggles and the flee button: round-cornered buttons in
// the thumb's corner, the accent filling a toggle that is on. Captions and taps
// are the controls' own.
Rectangle {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property bool pressed: (object.toggle !== null && object.toggle.pressed)
                                    || (object.button !== null && object.button.pressed)

    anchors.fill: parent
    z: -5
    radius: 12
    color: on ? "#ef6c00" : object.button !== null ? "#8c3a2a" : "#cc2a303c"
    border.width: 1
    border.color: on ? "#ffb74d" : "#55ffffff"
    scale: pressed ? 0.94 : 1
}
