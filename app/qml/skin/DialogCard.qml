import QtQuick
import Tabiji

// The confirm dialog's card: a rounded, raised surface in the game's colour.
Item {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]

    anchors.fill: parent
    z: -4

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 18
        color: "#80000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: card.object.image ? card.object.image.color : "#2a2a2e"
        border.width: 1
        border.color: "#1fffffff"
    }
}
