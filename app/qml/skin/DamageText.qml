import QtQuick
import Tabiji

// A damage number above its target in the game's sizes and colours (heals
// yellow, critical hits orange, EVADE and GUARD in their styles), bold and
// outlined so it reads over any picture. The game moves, shakes and removes it.
Text {
    id: text

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["label"]
    readonly property LabelState label: object.label

    anchors.fill: parent
    z: 2
    text: label ? label.styledText : ""
    textFormat: Text.StyledText
    color: "white"
    style: Text.Outline
    styleColor: "#cc000000"
    font.pixelSize: label ? Math.max(11, label.fontSize) : 18
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignBottom
    lineHeight: 0.85
}
