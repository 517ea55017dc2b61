import QtQuick
import Tabiji

// A button of the adventure's card: a rounded face under the game's caption,
// orange for finishing, quieter for stopping and skipping.
Rectangle {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -2
    radius: 8
    color: object.name === "finishBtn" ? "#ef6c00" : object.name === "skipBtn" ? "#1e4f7a"
                                                                               : "#3a3a40"
}
