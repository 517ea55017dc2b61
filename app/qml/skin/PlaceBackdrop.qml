import QtQuick
import Tabiji

// Behind the place screen: a dusk gradient with the place's picture large and
// faint, so each place reads as somewhere of its own.
Rectangle {
    id: backdrop

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property ImageState picture: Shown.image(object)

    anchors.fill: parent
    z: -5
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#263447" }
        GradientStop { position: 0.55; color: "#181a22" }
        GradientStop { position: 1.0; color: "#121214" }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.12
        text: backdrop.picture ? backdrop.picture.emoji : ""
        textFormat: Text.PlainText
        font.family: "Noto Color Emoji"
        font.pixelSize: Math.min(parent.width, parent.height) * 0.6
        opacity: 0.1
    }
}
