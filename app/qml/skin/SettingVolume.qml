import QtQuick
import Tabiji

// A volume slider of the settings screen: the slider alone; its caption is
// drawn beside it by the screen.
Item {
    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    anchors.fill: parent
}
