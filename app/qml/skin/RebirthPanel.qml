pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// The rebirth panel: the screen dimmed and a card with the rebirth points, the
// three bonuses to choose from, the level-up and the rebirth itself, and a way
// back. Modal: taps beside the card do nothing.
Item {
    id: panel

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property LabelState points: Shown.label(object.find("rebirthPointTxt"))
    readonly property SceneObject bonuses: object.find("rebirthTgls")
    readonly property real gap: 12

    anchors.fill: parent
    z: -5

    Rectangle {
        anchors.fill: parent
        color: "#b3000000"
    }
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 440)
        height: content.height + 2 * panel.gap + 8
        radius: 16
        color: "#222226"
        border.width: 1
        border.color: "#1fffffff"

        Column {
            id: content
            x: 16
            y: panel.gap + 4
            width: card.width - 32
            spacing: 10

            Item {
                width: content.width
                height: 36
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🔁 転生"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "転生ポイント"
                        textFormat: Text.PlainText
                        color: "#9e9e9e"
                        font.pixelSize: 12
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.points ? panel.points.text : "0"
                        textFormat: Text.PlainText
                        color: "#ffb74d"
                        font.pixelSize: 20
                        font.bold: true
                    }
                }
            }

            Text {
                width: content.width
                text: "上げる心得を選んでください"
                textFormat: Text.PlainText
                color: "#9e9e9e"
                font.pixelSize: 12
            }

            Repeater {
                model: panel.bonuses ? panel.bonuses.children : null
                delegate: Item {
                    id: bonus
                    required property SceneObject object
                    width: content.width
                    height: 52
                    SceneObjectView {
                        object: bonus.object
                    }
                }
            }

            Repeater {
                model: ["lvUpBtn", "rebirthBtn", "closeBtn"]
                delegate: Item {
                    id: action
                    required property string modelData
                    width: content.width
                    height: 52
                    SceneObjectView {
                        object: panel.object.find(action.modelData)
                    }
                }
            }
        }
    }
}
