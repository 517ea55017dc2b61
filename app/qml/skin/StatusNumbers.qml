pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// A row of the status screen's numbers: each child of `group` is one value
// with its caption above it, as the game wrote them.
Grid {
    id: numbers

    required property SceneObject group
    spacing: 4

    Repeater {
        model: numbers.group ? numbers.group.children : null
        delegate: Rectangle {
            id: cell
            required property SceneObject object
            readonly property LabelState value: Shown.label(cell.object)
            readonly property LabelState caption: Shown.label(cell.object.find("caption"))
            width: (numbers.width - (numbers.columns - 1) * numbers.spacing) / numbers.columns
            height: 48
            radius: 8
            color: "#1e1e22"

            Column {
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.caption ? cell.caption.text : ""
                    textFormat: Text.PlainText
                    color: "#9e9e9e"
                    font.pixelSize: 11
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.value ? cell.value.styledText : ""
                    textFormat: Text.StyledText
                    color: "#f0f0f0"
                    font.pixelSize: 16
                    font.bold: true
                }
            }
        }
    }
}
