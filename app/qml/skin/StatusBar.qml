pragma ComponentBehavior: Bound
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
                id: chip
                required property LabelState modelData
                height: 30
                width: line.implicitWidth + 20
                radius: 15
                color: "#26262b"
                border.width: 1
                border.color: "#34343a"
                Row {
                    id: line
                    anchors.centerIn: parent
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData ? chip.modelData.styledLead : ""
                        textFormat: Text.StyledText
                        color: "#f0f0f0"
                        font.pixelSize: 15
                        font.bold: true
                    }
                    // The sprite ending the count ("1200💰") is drawn as a picture,
                    // decoded once, where a Text would decode it again for every
                    // layout and every draw of a count that changes often. It sits
                    // where the text would put it: against the count, on its baseline.
                    EmojiPicture {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 1
                        visible: emoji !== ""
                        width: visible ? pixelSize : 0
                        height: chip.height
                        emoji: chip.modelData ? chip.modelData.trailingSprite : ""
                        pixelSize: 15
                    }
                }
            }
        }
    }
}
