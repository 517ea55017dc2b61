import QtQuick
import Tabiji

// A sprite drawn without an image file: its emoji on a rounded tile. Used for
// every sprite reference, so icons of items, jobs and enemies look alike.
Rectangle {
    id: tile

    property string emoji
    property color background: "transparent"
    // The frame of an emoji-less sprite (a rarity frame, say).
    property color frameColor: "transparent"

    radius: Math.min(width, height) * 0.18
    color: background
    border.width: frameColor.a > 0 ? Math.max(2, Math.min(width, height) * 0.06) : 0
    border.color: frameColor

    // Its picture is made when it is drawn, so the sizes a tile passes through
    // while it is laid out cost nothing.
    EmojiPicture {
        anchors.fill: parent
        emoji: tile.emoji
        pixelSize: Math.max(11, Math.min(tile.width, tile.height) * 0.62)
    }
}
