import QtQuick
import Tabiji

// A choice of the adventure set-up (a difficulty or a length): a big toggle
// with its name, the figure under it (enemy power or time), and the cleared
// star; lit in the accent colour while it is the one chosen.
Rectangle {
    id: choice

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property LabelState name: Shown.label(object.find("label"))
    readonly property LabelState power: Shown.label(object.find("powerTxt"))
    readonly property LabelState time: Shown.label(object.find("timeTxt"))
    readonly property LabelState cleared: Shown.label(object.find("isCleared"))

    anchors.fill: parent
    z: -3
    radius: 14
    color: on ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22) : "#e01f1f25"
    border.width: on ? 2 : 1
    border.color: on ? Theme.accent : "#3a3a42"

    Column {
        anchors.centerIn: parent
        spacing: 4

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: choice.name ? choice.name.text : ""
            textFormat: Text.PlainText
            color: choice.on ? "white" : "#c8c8d0"
            font.pixelSize: 16
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property LabelState figure: choice.power ? choice.power : choice.time
            text: figure ? figure.text : ""
            textFormat: Text.PlainText
            color: choice.on ? Theme.accent : "#9e9ea6"
            font.pixelSize: 13
            font.family: "monospace"
        }
    }

    Text {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        visible: choice.cleared !== null
        text: "★"
        textFormat: Text.PlainText
        color: "#ffd54f"
        font.pixelSize: 16
    }
}
