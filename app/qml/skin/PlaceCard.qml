import QtQuick
import Tabiji

// A development entry or a job of the hiring preview: the picture on its tile
// and the title, with the "開放済" badge once bought. A wide object lays them
// out in a row (the development list), a tall one in a column (the jobs).
Rectangle {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property bool wide: width > height * 1.6
    readonly property ImageState picture: Shown.image(object.find("image"))
    readonly property LabelState title: Shown.label(object.find("title"))
    readonly property bool bought: object.find("unlockedImg") !== null
                                   && object.find("unlockedImg").active

    anchors.fill: parent
    z: -3
    radius: 12
    color: on ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18) : "#e01f1f25"
    border.width: on ? 2 : 1
    border.color: on ? Theme.accent : "#3a3a42"

    SpriteTile {
        id: tile
        x: card.wide ? 8 : (card.width - width) / 2
        y: card.wide ? (card.height - height) / 2 : 6
        width: card.wide ? card.height - 16 : card.width - 20
        height: width
        emoji: card.picture ? card.picture.emoji : ""
        background: card.picture && card.picture.hasSpriteBackground
                    ? card.picture.spriteBackground : "#2a2a31"
    }

    Text {
        anchors.left: card.wide ? tile.right : parent.left
        anchors.leftMargin: card.wide ? 12 : 2
        anchors.right: card.wide ? badge.left : parent.right
        anchors.rightMargin: card.wide ? 8 : 2
        y: card.wide ? (card.height - height) / 2 : tile.y + tile.height + 4
        horizontalAlignment: card.wide ? Text.AlignLeft : Text.AlignHCenter
        text: card.title ? card.title.styledText : ""
        textFormat: Text.StyledText
        color: "white"
        font.pixelSize: card.wide ? 16 : 12
        font.bold: card.wide
        elide: Text.ElideRight
    }

    Rectangle {
        id: badge
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: card.bought && card.wide
        width: visible ? badgeText.width + 16 : 0
        height: 24
        radius: 12
        color: "#2e7d32"

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: "開放済"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 12
            font.bold: true
        }
    }
}
