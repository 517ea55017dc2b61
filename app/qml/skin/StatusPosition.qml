import QtQuick
import Tabiji

// A party position: its number, and the member's portrait with name and level,
// or a dashed "+" where nobody stands.
Item {
    id: slot

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property SceneObject filled: object.find("playerParent")
    readonly property bool taken: filled !== null && filled.active
    readonly property ImageState portrait: Shown.image(object.find("playerParent/image"))
    readonly property LabelState desc: Shown.label(object.find("playerParent/desc"))
    readonly property LabelState number: Shown.label(object.find("positionTxt"))
    readonly property bool pressed: object.button !== null && object.button.pressed

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: slot.pressed ? "#2a2a30" : slot.taken ? "#1e1e22" : "transparent"
        border.width: 1
        border.color: slot.taken ? "#2c2c31" : "#4a4a50"
    }

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 5
        text: slot.number ? slot.number.text : ""
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: 11
        font.bold: true
    }

    SpriteTile {
        id: face
        visible: slot.taken
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(40, parent.width - 16)
        height: width
        emoji: slot.portrait ? slot.portrait.emoji : ""
        background: slot.portrait && slot.portrait.hasSpriteBackground
                    ? slot.portrait.spriteBackground : "#2a2a30"
    }
    Text {
        visible: slot.taken
        anchors.top: face.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        text: slot.desc ? slot.desc.text : ""
        textFormat: Text.PlainText
        color: "#e0e0e0"
        font.pixelSize: 11
        clip: true
    }

    Text {
        visible: !slot.taken
        anchors.centerIn: parent
        text: "+"
        textFormat: Text.PlainText
        color: "#6a6a70"
        font.pixelSize: 26
    }
}
