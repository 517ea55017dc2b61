pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabiji

// The settings screen: the two volumes on a card, the screen's buttons as a
// list, and the version at the foot, in one column that scrolls when short of
// room and stays at a readable width on a wide window. The rebirth panel lies
// over the whole screen while it is open.
Item {
    id: screen

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property SceneObject menu: object.find("menu")
    readonly property SceneObject rebirth: object.find("rebirthPanel")
    readonly property LabelState version: Shown.label(object.find("versionTxt"))
    readonly property real margin: 16

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#121214"
    }

    PanelHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        panel: screen.object
    }

    Flickable {
        id: page
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: column.height + 2 * screen.margin
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: (page.width - width) / 2
            y: screen.margin
            width: Math.min(page.width - 2 * screen.margin, 560)
            spacing: 12

            Text {
                text: "サウンド"
                textFormat: Text.PlainText
                color: "#9e9e9e"
                font.pixelSize: 12
            }

            Rectangle {
                width: column.width
                height: volumes.height + 16
                radius: 14
                color: "#1e1e22"
                border.width: 1
                border.color: "#2c2c31"

                Column {
                    id: volumes
                    x: 14
                    y: 8
                    width: parent.width - 28

                    Repeater {
                        model: ["bgm", "se"]
                        delegate: Item {
                            id: volume
                            required property string modelData
                            readonly property SceneObject slider: screen.object.find(modelData)
                            readonly property LabelState caption:
                                slider ? Shown.label(slider.find("label")) : null
                            width: volumes.width
                            height: 52

                            Text {
                                id: volumeCaption
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: 64
                                text: volume.caption ? volume.caption.text : ""
                                textFormat: Text.PlainText
                                color: "#f0f0f0"
                                font.pixelSize: 15
                            }
                            Item {
                                anchors.left: volumeCaption.right
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                height: 44
                                SceneObjectView {
                                    object: volume.slider
                                    visible: volume.slider !== null
                                }
                            }
                        }
                    }
                }
            }

            Text {
                text: "メニュー"
                textFormat: Text.PlainText
                color: "#9e9e9e"
                font.pixelSize: 12
            }

            Repeater {
                model: screen.menu ? screen.menu.children : null
                delegate: Item {
                    id: entry
                    required property SceneObject object
                    width: column.width
                    height: 52
                    SceneObjectView {
                        object: entry.object
                    }
                }
            }

            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.version ? screen.version.text : ""
                textFormat: Text.PlainText
                color: "#757575"
                font.pixelSize: 12
            }
        }
    }

    SceneObjectView {
        object: screen.rebirth
        area: screen
        fillsArea: true
        visible: screen.rebirth !== null && screen.rebirth.active
    }
}
