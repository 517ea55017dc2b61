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

    readonly property SceneObject tab: SceneBridge.find("Canvas/MenuCtr/menuTgls/" + object.name)
    readonly property SceneObject tabLabel: tab ? tab.find("label") : null
    readonly property SceneObject tabIcon: tab ? tab.find("img") : null

    anchors.fill: parent
    z: -5

    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 48
        color: "#17171a"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: panel.tabLabel && panel.tabLabel.label ? panel.tabLabel.label.text : ""
            textFormat: Text.PlainText
            color: "#f0f0f0"
            font.pixelSize: 19
            font.bold: true
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#2a2a2e"
        }
    }

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        text: panel.tabIcon && panel.tabIcon.image ? panel.tabIcon.image.emoji : ""
        textFormat: Text.PlainText
        font.family: "Noto Color Emoji"
        font.pixelSize: 96
        opacity: 0.12
    }
}
