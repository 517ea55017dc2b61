import QtQuick
import Tabiji

// A toast: a rounded card in the colour the game gives it, with the message and,
// when the toast carries an item, the item's square on the left and its name and
// wearer under the message. The game fades the toast (its group's alpha, applied
// by the view) and slides the message (its x, followed here); this only draws.
Item {
    id: toast

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image", "children"]

    readonly property SceneObject message: object.find("message")
    readonly property SceneObject icon: object.find("ItemIcon")
    readonly property LabelState messageLabel: message ? message.label : null
    // The icon's frame shows only when the toast carries an item.
    readonly property bool withItem: Shown.image(icon ? icon.find("bg") : null) !== null
    readonly property LabelState nameLabel: withItem ? Shown.label(icon.find("equipNameTxt")) : null
    readonly property LabelState wearerLabel: withItem ? Shown.label(icon.find("equippedPlayer"))
                                                       : null
    // The game's slide of the message along x, from where it was laid out.
    readonly property real slide: message && message.rect ? message.rect.position.x : 0

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.leftMargin: 1
        anchors.rightMargin: -1
        anchors.bottomMargin: -2
        radius: 12
        color: "#66000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: toast.object.image ? Qt.rgba(toast.object.image.color.r, toast.object.image.color.g,
                                            toast.object.image.color.b, toast.object.image.color.a)
                                  : "#ee212126"
        border.width: 1
        border.color: "#24ffffff"
    }

    ItemTile {
        id: square
        visible: toast.withItem
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 16
        height: width
        icon: toast.icon
    }

    Column {
        x: (toast.withItem ? square.x + square.width + 10 : 16) + toast.slide
        width: parent.width - (toast.withItem ? square.x + square.width + 10 : 16) - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            visible: toast.messageLabel !== null && toast.message.active
            text: toast.messageLabel ? toast.messageLabel.styledText : ""
            textFormat: Text.StyledText
            color: toast.messageLabel ? toast.messageLabel.color : "white"
            font.pixelSize: 15
            wrapMode: Text.Wrap
            maximumLineCount: toast.withItem ? 1 : 2
            elide: Text.ElideRight
        }
        Row {
            spacing: 8
            visible: toast.nameLabel !== null || toast.wearerLabel !== null
            Text {
                visible: toast.nameLabel !== null
                text: toast.nameLabel ? toast.nameLabel.styledText : ""
                textFormat: Text.StyledText
                color: "white"
                font.pixelSize: 12
            }
            Text {
                visible: toast.wearerLabel !== null
                text: toast.wearerLabel ? toast.wearerLabel.styledText : ""
                textFormat: Text.StyledText
                color: "#ffcc80"
                font.pixelSize: 12
            }
        }
    }
}
