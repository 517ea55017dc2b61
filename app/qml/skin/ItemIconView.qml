import QtQuick
import Tabiji

// An item icon wherever a screen shows one: the square (sprite, rarity frame,
// star, count) on top, and under it the item's name in its rarity colour, "E:"
// with the wearer and the line the screen writes about it, each while the game
// shows it. The icon's parts are its child objects, drawn here rather than one
// by one.
Item {
    id: root

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property LabelState nameLabel: Shown.label(object.find("equipNameTxt"))
    readonly property LabelState statsLabel: Shown.label(object.find("equipStatsTxt"))
    readonly property LabelState wearerLabel: Shown.label(object.find("equippedPlayer"))

    anchors.fill: parent

    // The square: 64 px, or less in a narrower icon.
    readonly property real side: Math.min(width, height, 64)

    ItemTile {
        id: square
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.side
        height: root.side
        icon: root.object
    }

    Column {
        anchors.top: square.bottom
        anchors.topMargin: 2
        anchors.left: parent.left
        anchors.right: parent.right

        Text {
            width: parent.width
            visible: root.nameLabel !== null
            text: root.nameLabel ? root.nameLabel.styledText : ""
            textFormat: Text.StyledText
            color: "white"
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            visible: root.wearerLabel !== null
            text: root.wearerLabel ? root.wearerLabel.styledText : ""
            textFormat: Text.StyledText
            color: "#ffcc80"
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            visible: root.statsLabel !== null
            text: root.statsLabel ? root.statsLabel.styledText : ""
            textFormat: Text.StyledText
            color: "#bdbdbd"
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
