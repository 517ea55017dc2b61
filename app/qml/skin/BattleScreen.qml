import QtQuick
import Tabiji

// The battlefield behind the battle screen: a night sky over the enemies
// fading to the ground the party stands on.
Item {
    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]

    anchors.fill: parent
    z: -6

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1b2440" }
            GradientStop { position: 0.42; color: "#2b3a4f" }
            GradientStop { position: 0.47; color: "#2f3b2c" }
            GradientStop { position: 1.0; color: "#141712" }
        }
    }
}
