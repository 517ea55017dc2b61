import QtQuick
import Tabiji

// A place's background: a dusk gradient with the place's picture large and faint.
Rectangle {
    id: backdrop

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property ImageState picture: Shown.image(object)

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: "#2b2230"
        }
        GradientStop {
            position: 1
            color: "#121214"
        }
    }

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.12
        text: backdrop.picture ? backdrop.picture.emoji : ""
        textFormat: Text.PlainText
        font.family: "Noto Color Emoji"
        font.pixelSize: Math.min(parent.width, parent.height) * 0.45
        opacity: 0.18
    }
}
