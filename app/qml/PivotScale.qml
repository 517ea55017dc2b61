import QtQuick
import Tabiji

// A RectTransform's local scale about its pivot (the game's y axis points up).
Scale {
    required property Item host
    required property RectTransformState rect

    origin.x: rect.pivot.x * host.width
    origin.y: (1 - rect.pivot.y) * host.height
    xScale: rect.scale.x
    yScale: rect.scale.y
}
