import QtQuick
import Tabiji

// The name of the skill a party member uses, on a pill that rises over them;
// the game moves and fades it.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -5
    radius: height / 2
    color: "#e6ef6c00"
    border.width: 1
    border.color: "#66ffffff"
}
