import QtQuick
import Tabiji

// The wave caption on a dark ribbon across the top of the field.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    anchors.leftMargin: 30
    anchors.rightMargin: 30
    z: -5
    radius: height / 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#00000000" }
        GradientStop { position: 0.5; color: "#aa000000" }
        GradientStop { position: 1.0; color: "#00000000" }
    }
}
