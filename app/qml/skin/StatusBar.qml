import QtQuick
import Tabiji

// Money and stones, right-aligned in the title bar of every main panel.
Item {
    id: bar

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property LabelState money: Shown.label(object.find("moneyTxt"))
    readonly property LabelState stone: Shown.label(object.find("stoneTxt"))

    anchors.fill: parent

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Repeater {
            model: [bar.money, bar.stone]
            Rectangle {
                required property var modelData
                height: 30
                width: count.implicitWidth + 20
                radius: 15
                color: "#26262b"
                border.width: 1
                border.color: "#34343a"
                Text {
                    id: count
                    anchors.centerIn: parent
                    text: parent.modelData ? parent.modelData.styledText : ""
                    textFormat: Text.StyledText
                    color: "#f0f0f0"
                    font.pixelSize: 15
                    font.bold: true
                }
            }
        }
    }
}
