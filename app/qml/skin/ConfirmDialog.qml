import QtQuick
import Tabiji

// The confirm dialog's backdrop: the screen dimmed in the colour the game gives
// the panel, and modal: taps that miss the card land here and do nothing (only
// OK and キャンセル answer).
Item {
    id: backdrop

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]

    anchors.fill: parent
    z: -4

    Rectangle {
        anchors.fill: parent
        color: backdrop.object.image ? backdrop.object.image.color : "#99000000"
    }

    MouseArea {
        anchors.fill: parent
    }
}
