pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// An Image: a sprite from the sprite map as its emoji on a rounded tile in the
// sprite's colours (an emoji-less sprite is a frame in its colour), or, without
// a sprite, a plain rectangle in the image colour. The fill amount cuts either
// from the left, from the bottom, or as a sweep around the centre. Only a plain
// bar is made up front; tiles and sweeps are made when an image shows one.
Item {
    id: root

    required property ImageState image

    readonly property real fill: image.fillAmount
    readonly property int method: image.fillMethod
    readonly property bool sweeping: method === ImageState.Radial && fill < 1

    anchors.fill: parent
    z: -4
    visible: image.enabled
    opacity: image.color.a

    Rectangle {
        visible: !root.image.hasSprite && !root.sweeping
        width: root.method === ImageState.Horizontal ? root.width * root.fill : root.width
        height: root.method === ImageState.Vertical ? root.height * root.fill : root.height
        y: root.height - height
        color: Qt.rgba(root.image.color.r, root.image.color.g, root.image.color.b, 1)
    }

    // Made by repeaters of one item or none rather than loaders: a loader cannot
    // make this file's bound components.
    Repeater {
        model: root.image.hasSprite ? 1 : 0
        Item {
            // A tile cut by its fill (a bar or a meter drawn with a sprite).
            clip: root.fill < 1 && root.method !== ImageState.Radial
            width: root.method === ImageState.Horizontal ? root.width * root.fill : root.width
            height: root.method === ImageState.Vertical ? root.height * root.fill : root.height
            y: root.height - height

            SpriteTile {
                y: parent.height - height
                width: root.width
                height: root.height
                emoji: root.image.emoji
                background: root.image.hasSpriteBackground ? root.image.spriteBackground
                                                           : "transparent"
                frameColor: root.image.hasSpriteColor && root.image.emoji === ""
                            ? root.image.spriteColor : "transparent"
            }
        }
    }

    // A radial fill: the filled sweep of a plain image, or a dark veil over the
    // unfilled part of a sprite (a cooldown over its icon).
    Repeater {
        model: root.sweeping ? 1 : 0
        Canvas {
            anchors.fill: parent
            readonly property real fill: root.fill
            readonly property color paint: root.image.hasSprite
                                           ? Qt.rgba(0, 0, 0, 0.55)
                                           : Qt.rgba(root.image.color.r, root.image.color.g,
                                                     root.image.color.b, 1)
            readonly property bool veil: root.image.hasSprite
            onFillChanged: requestPaint()
            onPaintChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const cx = width / 2, cy = height / 2, r = Math.max(width, height)
                const top = -Math.PI / 2
                const end = top + 2 * Math.PI * fill
                ctx.fillStyle = paint
                ctx.beginPath()
                ctx.moveTo(cx, cy)
                if (veil)
                    ctx.arc(cx, cy, r, end, top + 2 * Math.PI, false)
                else
                    ctx.arc(cx, cy, r, top, end, false)
                ctx.closePath()
                ctx.fill()
            }
        }
    }
}
