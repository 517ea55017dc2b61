import QtQuick
import Tabiji

// An entry of the place's menu: a large row with its title and a chevron; an
// entry not developed yet reads "? ? ?" in grey.
Rectangle {
    id: row

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]
    readonly property LabelState title: Shown.label(object.find("title"))
    readonly property bool locked: title !== null && title.text === "? ? ?"

    anchors.fill: parent
    z: -3
    radius: 14
    color: locked ? "#c0161619" : "#e01f1f25"
    border.width: 1
    border.color: locked ? "#26262b" : "#3a3a42"

    Rectangle {
        x: 0
        width: 5
        height: parent.height - 20
        anchors.verticalCenter: parent.verticalCenter
        radius: 2.5
        color: row.locked ? "#3a3a42" : Theme.accent
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 22
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.title ? row.title.styledText : ""
        textFormat: Text.StyledText
        color: row.locked ? "#76767e" : "white"
        font.pixelSize: 19
        font.bold: !row.locked
        elide: Text.ElideRight
    }

    Text {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        visible: !row.locked
        text: "›"
        textFormat: Text.PlainText
        color: "#9e9ea6"
        font.pixelSize: 26
    }
}
