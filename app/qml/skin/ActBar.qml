import QtQuick
import Tabiji

// One skill's cooldown: a thin blue bar that fills as the act charges (the
// game sets the fill every frame) and glows once it is nearly full.
Item {
    id: bar

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property real fill: object.image ? object.image.fillAmount : 0

    anchors.fill: parent
    z: -4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#66000000"
    }
    Rectangle {
        width: parent.width * bar.fill
        height: parent.height
        radius: height / 2
        color: bar.fill > 0.9 ? "#9fd0ff" : "#4a90e2"
    }
}
