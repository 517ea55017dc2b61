import QtQuick
import Tabiji

// Hit points as a bar on a dark track, green when healthy, through yellow to
// red as the fill the game sets runs low.
Item {
    id: bar

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["image"]
    readonly property real fill: object.image ? object.image.fillAmount : 1

    anchors.fill: parent
    z: -4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#80000000"
    }
    Rectangle {
        width: parent.width * bar.fill
        height: parent.height
        radius: height / 2
        color: bar.fill > 0.5 ? "#4cd964" : bar.fill > 0.25 ? "#ffcc00" : "#ff3b30"
    }
}
