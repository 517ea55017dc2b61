import QtQuick
import Tabiji

// An adventurer as a card: the portrait, name, job and level, and the party
// position when the game shows one; ringed in the accent while selected. Used
// by the roster and by the chooser of a party member.
Item {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]

    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property bool pressed: (object.toggle !== null && object.toggle.pressed)
                                    || (object.button !== null && object.button.pressed)
    readonly property ImageState portrait: Shown.image(object.find("image"))
    readonly property LabelState name: Shown.label(object.find("nameTxt"))
    readonly property LabelState job: Shown.label(object.find("jobTxt"))
    readonly property LabelState lv: Shown.label(object.find("lvTxt"))
    readonly property LabelState position: Shown.label(object.find("partyPositionTxt"))
    readonly property bool row: width > 1.6 * height
    readonly property color accent: Theme.accent

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: card.pressed ? "#2a2a30" : "#1e1e22"
        border.width: card.on ? 2 : 1
        border.color: card.on ? card.accent : "#2c2c31"
    }

    SpriteTile {
        id: face
        x: card.row ? 10 : (card.width - width) / 2
        y: card.row ? (card.height - height) / 2 : 8
        width: card.row ? card.height - 20 : 40
        height: width
        emoji: card.portrait ? card.portrait.emoji : ""
        background: card.portrait && card.portrait.hasSpriteBackground
                    ? card.portrait.spriteBackground : "#2a2a30"
    }

    Column {
        anchors.left: card.row ? face.right : parent.left
        anchors.right: parent.right
        anchors.top: card.row ? undefined : face.bottom
        anchors.verticalCenter: card.row ? parent.verticalCenter : undefined
        anchors.leftMargin: card.row ? 10 : 4
        anchors.rightMargin: 4
        anchors.topMargin: 2

        Text {
            width: parent.width
            horizontalAlignment: card.row ? Text.AlignLeft : Text.AlignHCenter
            text: card.name ? card.name.text : ""
            textFormat: Text.PlainText
            color: "#f5a623"
            font.pixelSize: 14
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: card.row ? Text.AlignLeft : Text.AlignHCenter
            visible: card.job !== null
            text: card.job ? card.job.text : ""
            textFormat: Text.PlainText
            color: "#b8b8c0"
            font.pixelSize: 12
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: card.row ? Text.AlignLeft : Text.AlignHCenter
            text: card.lv ? card.lv.text : ""
            textFormat: Text.PlainText
            color: "#e0e0e0"
            font.pixelSize: 12
        }
    }

    Rectangle {
        visible: card.position !== null
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: 28
        height: 20
        radius: 10
        color: card.accent

        Text {
            anchors.centerIn: parent
            text: card.position ? card.position.text : ""
            textFormat: Text.PlainText
            color: "#1a1a1a"
            font.pixelSize: 11
            font.bold: true
        }
    }
}
