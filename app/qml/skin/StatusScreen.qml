pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabiji

// The status screen, laid out for the room it has: the roster as a row of cards
// under the title on a phone (a column at the left on a wide window), then the
// selected adventurer: name, job and level, the numbers, the buttons, the six
// slots as a 2×3 grid of item icons, the party's five positions and the skills,
// all in one flickable page. The item picker and the chooser of a party member
// lie over the screen while the game shows them. Each part is the game's own
// object, so its taps and states are the game's; this file only places them.
Item {
    id: screen

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property bool wide: width >= 640
    readonly property real margin: 12

    readonly property SceneObject roster: object.find("playerParent")
    readonly property LabelState info: Shown.label(object.find("infoTxt"))
    readonly property LabelState info2: Shown.label(object.find("infoTxt2"))
    readonly property SceneObject slots: object.find("rightPanelParent")
    readonly property SceneObject skills: object.find("skillParent")
    readonly property SceneObject party: object.find("tacticsPlayerBtns")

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

    // The roster: cards in a row on a phone, in a column on a wide window.
    ListView {
        id: rosterList
        objectName: "statusRoster"
        anchors.left: parent.left
        anchors.top: header.bottom
        anchors.margins: screen.wide ? screen.margin : 0
        anchors.leftMargin: screen.margin / 2
        width: screen.wide ? 240 : parent.width - screen.margin
        height: screen.wide ? parent.height - header.height - 2 * screen.margin : 124
        orientation: screen.wide ? ListView.Vertical : ListView.Horizontal
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.roster ? screen.roster.children : null
        // Cards are made as they come into sight, never ahead (see ListArea).
        reuseItems: false
        cacheBuffer: 0
        delegate: Item {
            id: card
            required property SceneObject object
            width: screen.wide ? rosterList.width : 112
            height: screen.wide ? 72 : rosterList.height - 8
            y: screen.wide ? 0 : 4
            SceneObjectView {
                object: card.object
                childDelegate: ViewParts.objectView
            }
            RowRelease {
                target: card.object
                view: rosterList
            }
        }
    }

    // The selected adventurer.
    Flickable {
        id: page
        objectName: "statusDetails"
        anchors.left: screen.wide ? rosterList.right : parent.left
        anchors.right: parent.right
        anchors.top: screen.wide ? header.bottom : rosterList.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: screen.margin
        anchors.rightMargin: screen.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: column.implicitHeight + screen.margin
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: page.width
            spacing: 10

            Item {
                width: 1
                height: 2
            }

            Text {
                width: column.width
                text: screen.info ? screen.info.styledText : ""
                textFormat: Text.StyledText
                color: "#f5a623"
                font.pixelSize: 19
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                width: column.width
                text: screen.info2 ? screen.info2.styledText.replace(/(\s|<br\s*\/?>)+$/, "") : ""
                textFormat: Text.StyledText
                color: "#e0e0e0"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }

            StatusNumbers {
                width: column.width
                group: screen.object.find("statusTxts")
                columns: 4
            }
            StatusNumbers {
                width: column.width
                group: screen.object.find("attributeTxts")
                columns: 5
            }
            StatusNumbers {
                width: column.width
                group: screen.object.find("statsTxts")
                columns: 5
            }

            Row {
                spacing: 8
                Repeater {
                    model: ["autoEquipBtn", "allRemoveBtn", "dismissBtn"]
                    delegate: Item {
                        id: action
                        required property string modelData
                        width: (column.width - 16) / 3
                        height: 44
                        SceneObjectView {
                            object: screen.object.find(action.modelData)
                            childDelegate: ViewParts.objectView
                        }
                    }
                }
            }

            StatusHeading {
                text: "装備"
            }
            // The six slots, two rows of three (the heading among them is drawn above).
            Grid {
                id: slotGrid
                columns: 3
                spacing: 6
                // Icon-sized cells: on a wide window the grid does not stretch past them.
                readonly property real cell: Math.min(180, (column.width - 2 * spacing) / 3)
                Repeater {
                    model: screen.slots ? screen.slots.children : null
                    delegate: Item {
                        id: slot
                        required property SceneObject object
                        readonly property bool isSlot: slot.object.name !== "title"
                        visible: isSlot && slot.object.alive
                        width: isSlot ? slotGrid.cell : 0
                        height: isSlot ? 112 : 0
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: "#1e1e22"
                            border.width: 1
                            border.color: "#2c2c31"
                        }
                        SceneObjectView {
                            object: slot.object
                            childDelegate: ViewParts.objectView
                            anchors.fill: parent
                            anchors.topMargin: 6
                        }
                    }
                }
            }

            StatusHeading {
                text: "パーティー"
            }
            Row {
                spacing: 6
                Repeater {
                    model: screen.party ? screen.party.children : null
                    delegate: Item {
                        id: position
                        required property SceneObject object
                        readonly property bool isPosition: position.object.name.startsWith("pos")
                        visible: isPosition
                        width: isPosition ? Math.min(120, Math.floor((column.width - 4 * 6) / 5) - 1) : 0
                        height: isPosition ? 96 : 0
                        SceneObjectView {
                            object: position.object
                            childDelegate: ViewParts.objectView
                        }
                    }
                }
            }

            // The skills: headings, rows and the equippable kinds, as the game lists them.
            Column {
                width: column.width
                spacing: 6
                Repeater {
                    model: screen.skills ? screen.skills.children : null
                    delegate: StatusSkillLine {
                        width: column.width
                    }
                }
            }
        }
    }

    // Over everything while shown: the item picker and the party chooser.
    SceneObjectView {
        object: screen.object.find("itemView")
        childDelegate: ViewParts.objectView
        fillsArea: true
        z: 10
    }
    SceneObjectView {
        object: screen.object.find("tacticsPlayerSelectPanel")
        childDelegate: ViewParts.objectView
        fillsArea: true
        z: 10
    }
}
