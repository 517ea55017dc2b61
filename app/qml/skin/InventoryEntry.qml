import QtQuick
import Tabiji

// One entry of the inventory grid, behind its item icon: the picked entry is
// ringed in the accent; while several can be picked, each entry carries a round
// check mark in its corner, filled when picked.
Item {
    id: entry

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark"]

    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property bool several: object.toggle !== null && !object.toggle.inGroup
    readonly property color accent: Theme.accent

    anchors.fill: parent
    // Over the icon, so the check mark shows on its square.
    z: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 12
        color: entry.on ? Qt.rgba(entry.accent.r, entry.accent.g, entry.accent.b, 0.12)
                        : "transparent"
        border.width: entry.on ? 2 : 0
        border.color: entry.accent
    }

    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        visible: entry.several
        width: 22
        height: 22
        radius: 11
        color: entry.on ? entry.accent : "#99000000"
        border.width: 2
        border.color: entry.on ? entry.accent : "#bdbdbd"

        Text {
            anchors.centerIn: parent
            visible: entry.on
            text: "✓"
            textFormat: Text.PlainText
            color: "#1a1a1a"
            font.pixelSize: 14
            font.bold: true
        }
    }
}
