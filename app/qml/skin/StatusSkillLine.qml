pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// One line of the status screen's skill list: a heading, a skill with its type
// icon, name and text (or what it takes to learn it), or the row of equipment
// kinds the job may wear.
Item {
    id: line

    required property SceneObject object
    readonly property LabelState heading: Shown.label(line.object)
    readonly property SceneObject nameObject: line.object.find("nameTxt")
    readonly property LabelState name: Shown.label(nameObject)
    readonly property LabelState description: Shown.label(line.object.find("descriptionTxt"))
    readonly property ImageState icon: Shown.image(line.object.find("image"))
    readonly property bool isKinds: line.object.name === "equippables"

    visible: line.object.alive && line.object.active
    height: !visible ? 0 : heading ? 30 : isKinds ? 44 : Math.max(52, texts.implicitHeight + 12)

    Text {
        visible: line.heading !== null
        anchors.bottom: parent.bottom
        text: line.heading ? line.heading.text : ""
        textFormat: Text.PlainText
        color: "#f5a623"
        font.pixelSize: 15
        font.bold: true
    }

    Rectangle {
        visible: line.nameObject !== null
        anchors.fill: parent
        radius: 10
        color: "#1e1e22"

        SpriteTile {
            id: tile
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            emoji: line.icon ? line.icon.emoji : "🔒"
            background: line.icon && line.icon.hasSpriteBackground ? line.icon.spriteBackground
                                                                    : "#2a2a30"
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: line.name ? line.name.styledText : ""
                textFormat: Text.StyledText
                color: "#f0f0f0"
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: line.description ? line.description.styledText : ""
                textFormat: Text.StyledText
                color: "#b8b8c0"
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }

    Row {
        visible: line.isKinds
        spacing: 6
        Repeater {
            model: line.isKinds ? line.object.children : null
            delegate: SpriteTile {
                id: kind
                required property SceneObject object
                readonly property ImageState sprite: Shown.image(kind.object.find("image"))
                width: 40
                height: 40
                emoji: kind.sprite ? kind.sprite.emoji : ""
                background: "#2a2a30"
            }
        }
    }
}
