import QtQuick
import Tabiji

// A place's background: a dusk gradient with the place's picture large and faint,
// shown only where the game's clip leaves it (cut from the bottom and the left,
// so a tap reveals it from the top right corner).
Rectangle {
    id: backdrop

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property ImageState picture: Shown.image(object)
    readonly property ClipEffectState cut: object.clipEffect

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

    Item {
        id: shown
        x: backdrop.cut ? backdrop.cut.left * backdrop.width : 0
        width: backdrop.width - x
        height: backdrop.height * (backdrop.cut ? 1 - backdrop.cut.bottom : 1)
        clip: true

        Text {
            x: backdrop.width * 0.5 - width / 2 - shown.x
            y: backdrop.height * 0.25 - height / 2
            text: backdrop.picture ? backdrop.picture.emoji : ""
            textFormat: Text.PlainText
            font.family: "Noto Color Emoji"
            font.pixelSize: Math.min(backdrop.width, backdrop.height) * 0.6
            opacity: 0.22
        }
    }
}
