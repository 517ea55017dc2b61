import QtQuick
import Tabiji

// The result of an adventure: a card over the map, its top edge gold for a win
// and grey for a loss; the outcome, the sections and the close button are the
// game's own, drawn over it.
Item {
    id: sheet

    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    readonly property SceneObject winBg: object.find("winBgPanel")
    readonly property bool won: winBg !== null && winBg.active

    anchors.fill: parent
    z: -5

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.leftMargin: 2
        anchors.rightMargin: -2
        anchors.bottomMargin: -4
        radius: 18
        color: "#88000000"
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 18
        color: "#1b1b1f"
        border.width: 1
        border.color: sheet.won ? "#ffca28" : "#4a4a50"
        clip: true

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 64
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: sheet.won ? "#66ffca28" : "#33ffffff"
                }
                GradientStop {
                    position: 1
                    color: "#001b1b1f"
                }
            }
        }
    }
}
