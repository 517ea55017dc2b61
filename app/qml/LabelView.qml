import QtQuick
import Tabiji

// A Label's text in its colour, size and alignment, with the game's tags drawn
// (colours, sizes, styles, sprites as emoji: the label's styled text); it fills
// its object's box, or sizes itself where the object has none.
Text {
    required property LabelState label
    // Fill the object's box (it has a rect or a layout sizes it).
    required property bool fill

    anchors.fill: fill ? parent : undefined
    z: -2
    visible: label.enabled
    text: label.styledText
    textFormat: Text.StyledText
    color: label.color
    font.pixelSize: Math.max(11, label.fontSize)
    horizontalAlignment: label.horizontalAlignment
    verticalAlignment: label.verticalAlignment
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
