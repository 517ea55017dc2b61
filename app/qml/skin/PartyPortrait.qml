import QtQuick
import Tabiji

// A party member's portrait: the job's emoji on its tile, washed red while the
// game tints it after a hit.
Item {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property ImageState image: object.image
    readonly property color tint: image ? image.color : "white"

    anchors.fill: parent
    z: -4
    opacity: tint.a

    SpriteTile {
        anchors.fill: parent
        emoji: face.image ? face.image.emoji : ""
        background: face.image && face.image.hasSpriteBackground ? face.image.spriteBackground
                                                                 : "#333a48"
    }
    Rectangle {
        anchors.fill: parent
        radius: width * 0.18
        color: "#ff3030"
        opacity: (1 - face.tint.g) * 0.6
    }
}
