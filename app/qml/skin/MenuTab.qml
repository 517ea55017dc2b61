import QtQuick
import QtQuick.Controls.Material
import Tabiji

// One tab of the bottom menu: the tab that is on is tinted with the accent and
// marked along its top edge. The icon and label are the tab's own objects; the
// icon's press growth is the game's scale on it, drawn by the generic view.
Item {
    id: tab

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        visible: tab.on
        color: tab.Material.accent
        opacity: 0.14
    }

    Rectangle {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: tab.on
        width: parent.width * 0.5
        height: 3
        radius: 1.5
        color: tab.Material.accent
    }
}
