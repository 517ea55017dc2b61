pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabiji

// The item picker of the status screen, as a sheet over it: the sorts, the
// items that fit the slot, the picked item's name and text, and the equip and
// close buttons within thumb reach at the bottom.
Item {
    id: sheet

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property real margin: 12
    readonly property SceneObject sorts: object.find("sortTgls")
    readonly property SceneObject entries: object.find("itemTglParent")
    readonly property LabelState title: Shown.label(object.find("titleTxt"))
    readonly property LabelState description: Shown.label(object.find("description"))

    anchors.fill: parent

    // Takes every touch that misses the sheet's own controls.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: "#121214"
    }

    Text {
        id: heading
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: sheet.margin
        anchors.topMargin: 14
        text: "装備を選ぶ"
        textFormat: Text.PlainText
        color: "#f0f0f0"
        font.pixelSize: 19
        font.bold: true
    }

    ListView {
        id: sortRow
        anchors.left: parent.left
        anchors.top: heading.bottom
        anchors.margins: sheet.margin
        anchors.topMargin: 8
        width: count * 82
        height: 44
        orientation: ListView.Horizontal
        interactive: false
        model: sheet.sorts ? sheet.sorts.children : null
        delegate: Item {
            id: sortSlot
            required property SceneObject object
            width: 82
            height: 44
            SceneObjectView {
                object: sortSlot.object
                childDelegate: ViewParts.objectView
            }
            RowRelease {
                target: sortSlot.object
                view: sortRow
            }
        }
    }
    Item {
        anchors.right: parent.right
        anchors.verticalCenter: sortRow.verticalCenter
        anchors.rightMargin: sheet.margin
        width: 124
        height: 44
        SceneObjectView {
            object: sheet.object.find("favoriteTgl")
            childDelegate: ViewParts.objectView
        }
    }

    GridView {
        id: grid
        objectName: "statusPickerGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: sortRow.bottom
        anchors.bottom: card.top
        anchors.margins: sheet.margin / 2
        readonly property int columns: Math.max(3, Math.floor(width / 92))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / columns
        cellHeight: 128
        model: sheet.entries ? sheet.entries.children : null
        reuseItems: false
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: entrySlot
            required property SceneObject object
            width: grid.cellWidth
            height: grid.cellHeight
            SceneObjectView {
                object: entrySlot.object
                childDelegate: ViewParts.objectView
            }
            RowRelease {
                target: entrySlot.object
                view: grid
            }
        }
    }

    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: sheet.margin
        height: 196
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
            text: sheet.title ? sheet.title.styledText : "アイテムを選んでください"
            textFormat: Text.StyledText
            color: sheet.title ? "white" : "#8a8a8a"
            font.pixelSize: 17
            font.bold: sheet.title !== null
            elide: Text.ElideRight
        }
        Flickable {
            id: details
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: cardTitle.bottom
            anchors.bottom: buttons.top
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
                text: sheet.description ? sheet.description.styledText : ""
                textFormat: Text.StyledText
                color: "#d6d6d6"
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            height: 44
            spacing: 8
            Repeater {
                model: ["closeBtn", "equipBtn"]
                delegate: Item {
                    id: action
                    required property string modelData
                    width: 112
                    height: 44
                    SceneObjectView {
                        object: sheet.object.find(action.modelData)
                        childDelegate: ViewParts.objectView
                    }
                }
            }
        }
    }
}
