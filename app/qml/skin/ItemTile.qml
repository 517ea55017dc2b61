import QtQuick
import Tabiji

// The square of an item icon: the item's sprite on its tile, ringed by the
// rarity frame when the icon shows one, with the favourite star in the top left
// corner and a material's count in the bottom right, each only while the game
// shows that part of the icon.
Item {
    id: tile

    // The ItemIcon object whose parts are drawn.
    required property SceneObject icon

    readonly property SceneObject frame: icon.find("bg")
    readonly property SceneObject sprite: icon.find("image")
    readonly property SceneObject count: icon.find("num")
    readonly property SceneObject mark: icon.find("star")

    readonly property ImageState frameImage: Shown.image(frame)
    readonly property ImageState spriteImage: Shown.image(sprite)
    readonly property LabelState countLabel: Shown.label(count)
    readonly property LabelState markLabel: Shown.label(mark)
    readonly property real side: Math.min(width, height)

    Rectangle {
        id: ring
        anchors.fill: parent
        visible: tile.frameImage !== null
        radius: tile.side * 0.2
        color: tile.frameImage ? tile.frameImage.spriteBackground : "transparent"
        border.width: Math.max(2, tile.side * 0.045)
        border.color: tile.frameImage ? tile.frameImage.spriteColor : "transparent"
    }

    SpriteTile {
        anchors.fill: parent
        anchors.margins: ring.visible ? ring.border.width + 2 : 0
        visible: tile.spriteImage !== null
        emoji: tile.spriteImage ? tile.spriteImage.emoji : ""
        background: tile.spriteImage && tile.spriteImage.hasSpriteBackground
                    ? tile.spriteImage.spriteBackground : "transparent"
    }

    Text {
        x: tile.side * 0.04
        y: -tile.side * 0.02
        visible: tile.markLabel !== null
        text: tile.markLabel ? tile.markLabel.text : ""
        textFormat: Text.PlainText
        color: "#ffd54f"
        style: Text.Outline
        styleColor: "#80000000"
        font.pixelSize: Math.max(12, tile.side * 0.28)
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        visible: tile.countLabel !== null
        width: Math.max(height, countText.implicitWidth + 8)
        height: 16
        radius: 8
        color: "#cc000000"
        Text {
            id: countText
            anchors.centerIn: parent
            text: tile.countLabel ? tile.countLabel.text : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }
    }
}
