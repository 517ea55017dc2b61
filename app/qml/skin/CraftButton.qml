import QtQuick
import Tabiji

// The craft button: a wide bar in the accent colour with its caption in bold;
// the caption and the tap are the button's own.
Rectangle {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]
    readonly property LabelState caption: Shown.label(object.find("text"))

    anchors.fill: parent
    z: -5
    radius: 12
    color: "#ef6c00"

    Text {
        anchors.centerIn: parent
        text: face.caption ? face.caption.text : ""
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 18
        font.bold: true
    }
}
