import QtQuick
import Tabiji

// One tab of the bottom menu: its icon over its label, the tab that is on
// tinted with the accent and marked along its top edge. The skin draws the icon
// and label itself (three generic views a tab cost more than the rest of the
// start screen's menu); the icon's press growth is still the game's scale on
// the icon object, applied about the icon's centre.
Item {
    id: tab

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property SceneObject icon: object.find("img")
    readonly property ImageState picture: Shown.image(icon)
    readonly property LabelState caption: Shown.label(object.find("label"))

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        visible: tab.on
        color: Theme.accent
        opacity: 0.14
    }

    Rectangle {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: tab.on
        width: parent.width * 0.5
        height: 3
        radius: 1.5
        color: Theme.accent
    }

    SpriteTile {
        objectName: "menuIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 32
        height: 32
        z: 1
        visible: tab.picture !== null
        emoji: tab.picture ? tab.picture.emoji : ""
        background: tab.picture && tab.picture.hasSpriteBackground
                    ? tab.picture.spriteBackground : "transparent"
        scale: tab.icon && tab.icon.rect ? tab.icon.rect.scale.x : 1
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        height: 18
        visible: tab.caption !== null
        text: tab.caption ? tab.caption.text : ""
        textFormat: Text.PlainText
        color: tab.caption ? tab.caption.color : "white"
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
