import QtQuick
import Tabiji

// The answers of the confirm dialog: OK filled with the accent, キャンセル
// outlined. Their captions and taps are the buttons' own.
Rectangle {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: []
    readonly property bool primary: object.name === "ok"

    anchors.fill: parent
    z: -5
    radius: 10
    color: primary ? "#ef6c00" : "transparent"
    border.width: primary ? 0 : 1
    border.color: "#66ffffff"
}
