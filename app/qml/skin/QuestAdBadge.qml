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
        Text {
            anchors.centerIn: parent
            text: "🎬 " + (badge.caption ? badge.caption.styledText : "")
            textFormat: Text.StyledText
            color: "white"
            font.pixelSize: 16
            font.bold: true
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
