import QtQuick
import Tabiji

// The running adventure's card on its place: a dark card with an accent edge
// behind the time left and the stop and skip buttons, or the finish button once
// the time is up. The texts and buttons are the game's own.
Item {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    anchors.margins: -6
    z: -3

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#1f1a14"
        border.width: 1
        border.color: "#ef6c00"
    }
}
