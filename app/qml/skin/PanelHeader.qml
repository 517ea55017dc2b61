import QtQuick
import Tabiji

// The title bar of a main panel: the name of the panel's tab in the bottom menu,
// over a hairline.
Rectangle {
    id: header

    // The panel; its tab in the bottom menu has the same name.
    required property SceneObject panel

    readonly property SceneObject tab: SceneBridge.find("Canvas/MenuCtr/menuTgls/" + panel.name)
    readonly property SceneObject tabLabel: tab ? tab.find("label") : null
    readonly property SceneObject tabIcon: tab ? tab.find("img") : null

    // Where the title ends, for what a panel shows beside it (the money sits
    // at the other end).
    readonly property real titleEnd: title.x + title.width

    height: 48
    color: "#17171a"

    Text {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: header.tabLabel && header.tabLabel.label ? header.tabLabel.label.text : ""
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
