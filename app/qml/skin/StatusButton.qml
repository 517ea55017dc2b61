import QtQuick
import Tabiji

// A button of the status screen: a rounded chip with its caption; the
// dismissal and the close buttons are outlined, the others filled.
Item {
    id: chip

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property bool pressed: object.button !== null && object.button.pressed
    readonly property bool quiet: object.name === "dismissBtn" || object.name === "closeBtn"
    readonly property LabelState caption: Shown.label(object.find("text"))
    readonly property color accent: Theme.accent

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        color: chip.quiet ? (chip.pressed ? "#3a3a40" : "transparent")
                          : Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b,
                                    chip.pressed ? 0.6 : 0.85)
        border.width: 1
        border.color: chip.object.name === "dismissBtn" ? "#ef5350"
                    : chip.quiet ? "#5a5a60" : chip.accent
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: chip.caption ? chip.caption.text : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: chip.object.name === "dismissBtn" ? "#ff8a80" : chip.quiet ? "#e0e0e0" : "#1a1a1a"
        font.pixelSize: 14
        font.bold: !chip.quiet
    }
}
