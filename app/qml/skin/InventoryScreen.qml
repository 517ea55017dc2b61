import QtQuick
import QtQuick.Controls
import Tabiji

// The inventory screen, laid out for the room it has: the title with the
// equipment counter, the category tabs, the sort toggles and multi-selection,
// then the grid of items and the picked item's card (under the grid on a phone,
// beside it on a wide window). Each part is the game's own object drawn by the
// generic view, so its taps and states are the game's; this file only places them.
Item {
    id: screen

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property bool wide: width >= 640
    readonly property real margin: 12

    readonly property LabelState counter: Shown.label(object.find("itemNumTxt"))
    readonly property SceneObject kinds: object.find("itemKindTgls")
    readonly property SceneObject view: object.find("itemView")
    readonly property SceneObject sorts: view ? view.find("sortTgls") : null
    readonly property SceneObject multi: view ? view.find("multiSelect") : null
    readonly property SceneObject entries: view ? view.find("itemTglParent") : null
    readonly property LabelState title: view ? Shown.label(view.find("titleTxt")) : null
    readonly property LabelState description: view ? Shown.label(view.find("description")) : null
    readonly property SceneObject favorite: view ? view.find("favoriteTgl") : null
    readonly property SceneObject remove: object.find("removeBtn")
    readonly property bool multiOn: multi !== null && multi.toggle !== null && multi.toggle.isOn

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

        // Beside the title: the money is on the right.
        Row {
            anchors.left: parent.left
            anchors.leftMargin: header.titleEnd + 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            visible: screen.counter !== null

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "装備"
                textFormat: Text.PlainText
                color: "#9e9e9e"
                font.pixelSize: 12
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: screen.counter ? screen.counter.styledText : ""
                textFormat: Text.StyledText
                color: "#f0f0f0"
                font.pixelSize: 16
                font.bold: true
            }
        }
    }

    // The category tabs, sharing the width.
    ListView {
        id: kindRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: 44
        orientation: ListView.Horizontal
        interactive: false
        model: screen.kinds ? screen.kinds.children : null
        delegate: Item {
            id: kindSlot
            required property SceneObject object
            width: ListView.view.width / Math.max(1, ListView.view.count)
            height: ListView.view.height
            SceneObjectView {
                object: kindSlot.object
            }
            RowRelease {
                target: kindSlot.object
                view: kindSlot.ListView.view
            }
        }
    }

    // The sorts on the left, multi-selection on the right.
    Item {
        id: toolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: kindRow.bottom
        anchors.leftMargin: screen.margin
        anchors.rightMargin: screen.margin
        height: 56

        ListView {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: count * 82
            height: 44
            orientation: ListView.Horizontal
            interactive: false
            model: screen.sorts ? screen.sorts.children : null
            delegate: Item {
                id: sortSlot
                required property SceneObject object
                width: 82
                height: 44
                SceneObjectView {
                    object: sortSlot.object
                }
                RowRelease {
                    target: sortSlot.object
                    view: sortSlot.ListView.view
                }
            }
        }

        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 44
            SceneObjectView {
                object: screen.multi
                visible: screen.multi !== null
            }
        }
    }

    // The items, as many columns as fit.
    Item {
        id: listArea
        anchors.left: parent.left
        anchors.top: toolbar.bottom
        anchors.leftMargin: screen.margin / 2
        anchors.right: screen.wide ? card.left : parent.right
        anchors.rightMargin: screen.wide ? screen.margin : screen.margin / 2
        anchors.bottom: screen.wide ? parent.bottom : card.top
        anchors.bottomMargin: screen.margin / 2

        readonly property int columns: Math.max(3, Math.floor(width / 92))

        GridView {
            id: grid
            objectName: "inventoryGrid"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: width / listArea.columns
            cellHeight: 128
            model: screen.entries ? screen.entries.children : null
            // Entries are made as they come into sight, never ahead (see ListArea).
            reuseItems: false
            cacheBuffer: 0

            ScrollBar.vertical: ScrollBar {}

            delegate: Item {
                id: entrySlot
                required property SceneObject object
                width: (GridView.view as GridView).cellWidth
                height: (GridView.view as GridView).cellHeight
                SceneObjectView {
                    object: entrySlot.object
                }
                // The game destroys the entries at every rebuild.
                RowRelease {
                    target: entrySlot.object
                    view: entrySlot.GridView.view
                }
            }
        }

        Text {
            anchors.centerIn: parent
            visible: grid.count === 0
            text: "アイテムがありません"
            textFormat: Text.PlainText
            color: "#757575"
            font.pixelSize: 14
        }
    }

    // The picked item's name and text, its favourite mark and the discard.
    Rectangle {
        id: card
        objectName: "inventoryCard"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: screen.margin
        // Plain sizes, no anchor that comes and goes: the card must size back
        // when a wide window turns narrow again.
        width: screen.wide ? 320 : parent.width - 2 * screen.margin
        height: screen.wide ? parent.height - toolbar.y - toolbar.height - 2 * screen.margin : 164
        radius: 14
        color: "#1e1e22"
        border.width: 1
        border.color: "#2c2c31"

        Text {
            id: cardTitle
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            text: screen.title ? screen.title.styledText
                               : screen.multiOn ? "破棄するアイテムを選んでください"
                                                : "アイテムを選んでください"
            textFormat: Text.StyledText
            color: screen.title ? "white" : "#8a8a8a"
            font.pixelSize: screen.title ? 17 : 14
            font.bold: screen.title !== null
            elide: Text.ElideRight
        }

        Flickable {
            id: details
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: cardTitle.bottom
            anchors.bottom: actions.top
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: detailText.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            Text {
                id: detailText
                width: details.width
                text: screen.description ? screen.description.styledText : ""
                textFormat: Text.StyledText
                color: "#d6d6d6"
                font.pixelSize: 13
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            height: 44
            spacing: 8

            Item {
                width: 124
                height: 44
                visible: screen.favorite !== null && screen.favorite.active
                SceneObjectView {
                    object: screen.favorite
                }
            }
            Item {
                width: 96
                height: 44
                SceneObjectView {
                    object: screen.remove
                    visible: screen.remove !== null
                }
            }
        }
    }
}
