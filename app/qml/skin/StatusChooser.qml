pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabiji

// The chooser of a party member, as a sheet over the status screen: the
// adventurers outside the party as cards, and the close button at the bottom.
Item {
    id: sheet

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property real margin: 12
    readonly property LabelState title: Shown.label(object.find("title"))
    readonly property SceneObject candidates: object.find("tacticsPlayerSelectParent")

    anchors.fill: parent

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
        text: sheet.title ? sheet.title.text : ""
        textFormat: Text.PlainText
        color: "#f0f0f0"
        font.pixelSize: 19
        font.bold: true
    }

    ListView {
        id: list
        objectName: "statusChooserList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.bottom: close.top
        anchors.margins: sheet.margin
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.candidates ? sheet.candidates.children : null
        // Cards are made as they come into sight, never ahead (see ListArea).
        reuseItems: false
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: entry
            required property SceneObject object
            width: list.width
            height: 64
            SceneObjectView {
                object: entry.object
                childDelegate: ViewParts.objectView
            }
            RowRelease {
                target: entry.object
                view: list
            }
        }
    }
    Text {
        anchors.centerIn: list
        visible: list.count === 0
        text: "控えの仲間がいません"
        textFormat: Text.PlainText
        color: "#757575"
        font.pixelSize: 14
    }

    Item {
        id: close
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: sheet.margin
        width: 112
        height: 44
        SceneObjectView {
            object: sheet.object.find("closeBtn")
            childDelegate: ViewParts.objectView
        }
    }
}
