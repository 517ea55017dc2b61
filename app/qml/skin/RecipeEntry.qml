import QtQuick
import Tabiji

// A recipe of the crafting list: a card under the item's icon, ringed with the
// accent while it is the selected recipe.
Rectangle {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn

    anchors.fill: parent
    z: -3
    radius: 10
    color: on ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16) : "#1d1d21"
    border.width: on ? 2 : 1
    border.color: on ? Theme.accent : "#2c2c31"
}
