import QtQuick
import Tabiji

// A party member's slot: a card under the portrait, name, hit points and
// cooldown bars, which are the slot's own objects.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -5
    radius: 8
    color: "#cc1d222b"
    border.width: 1
    border.color: "#33ffffff"
}
