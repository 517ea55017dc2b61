import QtQuick
import Tabiji

// One bonus of the rebirth panel: its name and level on a row that is lit
// while it is the one chosen. The name, level and choice are the game's.
Item {
    id: row

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]

    readonly property LabelState caption: Shown.label(object.find("label"))
    readonly property LabelState level: Shown.label(object.find("lvTxt"))
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property color accent: Theme.accent

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 12
        color: row.on ? Qt.rgba(row.accent.r, row.accent.g, row.accent.b, 0.2) : "#1a1a1e"
        border.width: row.on ? 2 : 1
        border.color: row.on ? row.accent : "#34343a"
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: (row.on ? "◉ " : "○ ") + (row.caption ? row.caption.text : "")
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 16
        font.bold: row.on
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: "Lv " + (row.level ? row.level.text : "0")
        textFormat: Text.PlainText
        color: row.on ? "#ffb74d" : "#bdbdbd"
        font.pixelSize: 16
        font.bold: true
    }
}
