import QtQuick
import Tabiji

// The battle log as a translucent strip; its lines are the log's own, and the
// game keeps the newest one in sight.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -5
    radius: 10
    color: "#99000000"
    border.width: 1
    border.color: "#22ffffff"
}
