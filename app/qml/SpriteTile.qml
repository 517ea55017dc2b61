pragma ComponentBehavior: Bound
import QtQuick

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

    // Made once the tile has its size: a face is loaded for every size a text
    // takes, and a tile is laid out from nothing.
    Repeater {
        model: tile.emoji !== "" && tile.width > 0 && tile.height > 0 ? 1 : 0
        Text {
            anchors.centerIn: parent
            text: tile.emoji
            font.family: "Noto Color Emoji"
            font.pixelSize: Math.max(11, Math.min(tile.width, tile.height) * 0.62)
            textFormat: Text.PlainText
        }
    }
}
