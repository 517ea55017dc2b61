pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabiji

// The developer panel over the whole screen: the two number fields (a tap
// makes one the keypad's), the keypad, and the commands as a grid of buttons.
// Every part is the game's object; taps go to its button or toggle.
Item {
    id: panel

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property SceneObject fields: object.find("fields")
    readonly property SceneObject keys: object.find("keys")
    readonly property SceneObject commands: object.find("commands")
    readonly property bool wide: width >= 640
    readonly property real margin: 12

    anchors.fill: parent
    z: -5

    // One of the game's buttons: its caption on a rounded key.
    component Key: Rectangle {
        id: key
        required property SceneObject target
        readonly property SceneObject caption: target ? target.find("text") : null
        radius: 10
        color: tap.pressed ? "#3a3a40" : "#26262b"
        border.width: 1
        border.color: "#3a3a40"
        Text {
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: key.caption && key.caption.label ? key.caption.label.text : ""
            textFormat: Text.PlainText
            color: "#f0f0f0"
            font.pixelSize: 15
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: if (key.target && key.target.button) key.target.button.click()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#101012"
    }
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        id: page
        anchors.fill: parent
        anchors.topMargin: 50
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: column.height + 2 * panel.margin
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: (page.width - width) / 2
            y: panel.margin
            width: Math.min(page.width - 2 * panel.margin, 760)
            spacing: 10

            Item {
                width: column.width
                height: 44
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🛠 デバッグ"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 19
                    font.bold: true
                }
                Key {
                    anchors.right: parent.right
                    width: 96
                    height: 44
                    target: panel.object.find("closeBtn")
                }
            }

            Row {
                spacing: 8
                Repeater {
                    model: panel.fields ? panel.fields.children : null
                    delegate: Rectangle {
                        id: field
                        required property SceneObject object
                        readonly property bool on: object.toggle !== null && object.toggle.isOn
                        readonly property SceneObject caption: object.find("label")
                        readonly property SceneObject value: object.find("text")
                        width: (column.width - 8) / 2
                        height: 56
                        radius: 10
                        color: "#1a1a1e"
                        border.width: on ? 2 : 1
                        border.color: on ? "#ef6c00" : "#3a3a40"
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: field.caption && field.caption.label ? field.caption.label.text : ""
                            textFormat: Text.PlainText
                            color: "#9e9e9e"
                            font.pixelSize: 13
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: field.value && field.value.label && field.value.label.text !== ""
                                  ? field.value.label.text : "—"
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 20
                            font.bold: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (field.object.toggle) field.object.toggle.tap()
                        }
                    }
                }
            }

            Grid {
                id: keypad
                columns: panel.wide ? 11 : 6
                spacing: 6
                Repeater {
                    model: panel.keys ? panel.keys.children : null
                    delegate: Key {
                        required property SceneObject object
                        target: object
                        width: (column.width - (keypad.columns - 1) * keypad.spacing) / keypad.columns
                        height: 44
                    }
                }
            }

            Grid {
                id: commandGrid
                columns: panel.wide ? 4 : 2
                spacing: 8
                Repeater {
                    model: panel.commands ? panel.commands.children : null
                    delegate: Key {
                        required property SceneObject object
                        target: object
                        width: (column.width - (commandGrid.columns - 1) * commandGrid.spacing)
                               / commandGrid.columns
                        height: 48
                    }
                }
            }
        }
    }
}
