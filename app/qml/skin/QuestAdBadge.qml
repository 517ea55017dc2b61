import QtQuick
import Tabiji

// The advert offer: an orange pill with a "FREE" badge on its corner, floating
// over the map while the game shows it.
Item {
    id: badge

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property LabelState caption: Shown.label(object.find("text"))
    readonly property LabelState tag: Shown.label(object.find("badge"))

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#ef6c00"
        border.width: 2
        border.color: "#ffb74d"
        // The emoji as pictures, decoded once off the main thread, where a Text
        // would decode them again for every layout and draw.
        Row {
            anchors.centerIn: parent
            spacing: 4
            EmojiPicture {
                anchors.verticalCenter: parent.verticalCenter
                width: pixelSize
                height: pixelSize
                emoji: "🎬"
                pixelSize: 16
            }
            // The caption and the sprite ending it, side by side as in one text.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: badge.caption ? badge.caption.styledLead : ""
                    textFormat: Text.StyledText
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
                EmojiPicture {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 1
                    visible: emoji !== ""
                    width: visible ? pixelSize : 0
                    height: pixelSize
                    emoji: badge.caption ? badge.caption.trailingSprite : ""
                    pixelSize: 16
                }
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -8
        anchors.rightMargin: -4
        width: free.implicitWidth + 12
        height: 20
        radius: 10
        color: "#d32f2f"
        Text {
            id: free
            anchors.centerIn: parent
            text: badge.tag ? badge.tag.text : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }
    }
}
