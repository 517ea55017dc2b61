import QtQuick
import Tabiji

// An enemy's picture: its emoji large on a soft shadow, swaying at the pace the
// game gave its wobble (each enemy its own); it flashes red when the game tints
// it and fades as the game fades it out.
Item {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property ImageState image: object.image
    readonly property color tint: image ? image.color : "white"
    // One sway to each side and back: 0.8 s at the fastest wobble, 8 s at the slowest.
    readonly property int period: 80 / Math.max(0.01, object.wobble ? object.wobble.speed : 0.05)

    anchors.fill: parent
    z: -4
    opacity: tint.a

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width * 0.8
        height: parent.height * 0.16
        radius: height / 2
        color: "#55000000"
    }
    Text {
        id: emoji
        anchors.centerIn: parent
        text: face.image ? face.image.emoji : ""
        font.family: "Noto Color Emoji"
        font.pixelSize: Math.max(11, face.height * 0.7)
        textFormat: Text.PlainText
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            loops: Animation.Infinite
            NumberAnimation { to: 4; duration: face.period / 4; easing.type: Easing.InOutSine }
            NumberAnimation { to: -4; duration: face.period / 2; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: face.period / 4; easing.type: Easing.InOutSine }
        }
    }
    // The game's red: strong while the picture is tinted away from white.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: width
        radius: width / 2
        color: "#ff3030"
        opacity: (1 - face.tint.g) * 0.55
    }
}
