import QtQuick
import Tabiji

// The bottom menu's bar: a surface under the five tabs, set off from the panel
// above by a hairline.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -5
    color: "#1c1c1f"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: "#2e2e32"
    }
}
