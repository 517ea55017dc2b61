import QtQuick
import Tabiji

// The crafting screen: the category tabs over the recipe grid, then the chosen
// item's card (name, stats, bonus, where it was opened, craft count), its
// material lines, and the craft button at the bottom, within thumb reach. A wide
// window puts the list on the left and the item on the right. The parts are the
// scene's; this places them and draws the card's texts.
Item {
    id: screen

    required property SceneObject object
    // The panel's own view, whose delegate draws the parts placed here.
    required property SceneObjectView host
    readonly property var replaces: ["children"]

    readonly property bool wide: width >= 640
    readonly property real margin: 12
    readonly property LabelState title: Shown.label(object.find("titleTxt"))
    readonly property LabelState desc: Shown.label(object.find("descTxt"))
    readonly property LabelState kaisu: Shown.label(object.find("kaisuTxt"))

    anchors.fill: parent

    PanelHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        panel: screen.object
    }

    // The list: tabs, then the recipes (two rows of icons on a phone).
    Item {
        id: listSide
        anchors.left: parent.left
        anchors.top: header.bottom
        width: screen.wide ? Math.min(parent.width * 0.5, 560) : parent.width
        height: screen.wide ? parent.height - header.height : 52 + 224

        Item {
            id: tabsArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 4
            height: 48
            SceneObjectView {
                object: screen.object.find("itemKindTgls")
                childDelegate: screen.host.childDelegate
            }
        }

        Rectangle {
            anchors.fill: recipesArea
            radius: 12
            color: "#141417"
            border.width: 1
            border.color: "#242428"
        }

        Item {
            id: recipesArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabsArea.bottom
            anchors.bottom: parent.bottom
            anchors.margins: screen.margin
            anchors.topMargin: 4
            anchors.bottomMargin: screen.wide ? screen.margin : 0
            clip: true
            SceneObjectView {
                object: screen.object.find("generatables")
                childDelegate: screen.host.childDelegate
            }
        }
    }

    // The chosen item: its card and materials, scrolling when long, and the button.
    Item {
        id: itemSide
        anchors.left: screen.wide ? listSide.right : parent.left
        anchors.right: parent.right
        anchors.top: screen.wide ? header.bottom : listSide.bottom
        anchors.bottom: parent.bottom

        Flickable {
            id: details
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: buttonArea.top
            anchors.bottomMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: detailColumn.height + screen.margin

            Column {
                id: detailColumn
                x: screen.margin
                y: screen.margin
                width: details.width - 2 * screen.margin
                spacing: 10

                Rectangle {
                    width: parent.width
                    height: cardText.height + 24
                    radius: 12
                    color: "#1b1b1f"
                    border.width: 1
                    border.color: "#2a2a2f"

                    Column {
                        id: cardText
                        x: 14
                        y: 12
                        width: parent.width - 28
                        spacing: 6

                        Text {
                            width: parent.width
                            visible: screen.title !== null
                            text: screen.title ? screen.title.styledText : ""
                            textFormat: Text.StyledText
                            color: "white"
                            font.pixelSize: 19
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            visible: screen.desc !== null
                            text: screen.desc ? screen.desc.styledText : ""
                            textFormat: Text.StyledText
                            color: "#e0e0e0"
                            font.pixelSize: 15
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            visible: screen.kaisu !== null
                            text: screen.kaisu ? screen.kaisu.styledText.replace(/^(<br\s*\/?>)+/, "") : ""
                            textFormat: Text.StyledText
                            color: "#b0b0b8"
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            lineHeight: 1.15
                        }
                    }
                }

                Text {
                    text: "必要な素材"
                    textFormat: Text.PlainText
                    color: "#9e9ea6"
                    font.pixelSize: 12
                    font.bold: true
                }

                Item {
                    width: parent.width
                    height: materials.height
                    SceneObjectView {
                        id: materials
                        object: screen.object.find("ingredientParent")
                        childDelegate: screen.host.childDelegate
                    }
                }
            }
        }

        Item {
            id: buttonArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: screen.margin
            anchors.rightMargin: screen.margin
            anchors.bottomMargin: screen.margin
            height: 56
            SceneObjectView {
                object: screen.object.find("generateBtn")
                childDelegate: screen.host.childDelegate
            }
        }
    }
}
