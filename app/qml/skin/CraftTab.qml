import QtQuick
import Tabiji

// A category tab of the crafting screen (and of the inventory): its name, in the
// accent colour and underlined while the tab is on.
Item {
    id: tab

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property LabelState caption: Shown.label(object.find("label"))

    anchors.fill: parent
    z: -3

    Text {
        anchors.centerIn: parent
        text: tab.caption ? tab.caption.text : ""
        textFormat: Text.PlainText
        color: tab.on ? Theme.accent : "#b8b8c0"
        font.pixelSize: 15
        font.bold: tab.on
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: tab.on
        width: parent.width * 0.6
        height: 3
        radius: 1.5
        color: Theme.accent
    }
}
