import QtQuick
import Tabiji

// One of the five main panels, as a place its screen will fill: a title bar with
// the name of its tab, and the tab's icon large and faint on an empty page. The
// title and icon are read from the panel's tab in the bottom menu.
Item {
    id: panel

    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: -5

    PanelHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        panel: panel.object
    }

    EmojiPicture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        width: 128
        height: 128
        emoji: header.tabIcon && header.tabIcon.image ? header.tabIcon.image.emoji : ""
        pixelSize: 96
        opacity: 0.12
    }
}
