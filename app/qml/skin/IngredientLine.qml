import QtQuick
import Tabiji

// A material line of the crafting screen: the material's square and name on the
// left, what the recipe needs and what is owned on the right, in the colour the
// game gives the counts (red while too few are owned).
Rectangle {
    id: line

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property SceneObject icon: object.find("ItemIcon")
    readonly property LabelState nameLabel: Shown.label(icon ? icon.find("equipNameTxt") : null)
    readonly property LabelState numLabel: Shown.label(object.find("numTxt"))

    anchors.fill: parent
    radius: 10
    color: "#1d1d21"

    ItemTile {
        id: square
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 12
        height: width
        icon: line.icon
    }

    Text {
        anchors.left: square.right
        anchors.leftMargin: 10
        anchors.right: counts.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: line.nameLabel ? line.nameLabel.styledText : ""
        textFormat: Text.StyledText
        color: "white"
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Text {
        id: counts
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: line.numLabel ? line.numLabel.text : ""
        textFormat: Text.PlainText
        color: line.numLabel ? line.numLabel.color : "white"
        font.pixelSize: 15
        font.bold: true
    }
}
