import QtQuick
import Tabiji

// A button of the settings screen and its rebirth panel: a full-width row with
// its caption; the rebirth itself and the level-up are orange,
// quitting is red. The caption and the tap are the button's own.
Item {
    id: face

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["children"]

    readonly property LabelState caption: Shown.label(object.find("text"))
    readonly property bool strong: object.name === "rebirthBtn" || object.name === "lvUpBtn"
    readonly property bool danger: object.name === "quitBtn"
    readonly property bool pressed: object.button !== null && object.button.pressed
    // The craft button's orange: white text stays readable on it.
    readonly property color accent: "#ef6c00"

    anchors.fill: parent
    z: -5

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 12
        color: face.strong ? (face.pressed ? Qt.darker(face.accent, 1.2) : face.accent)
             : face.pressed ? "#2e2e34" : "#1e1e22"
        border.width: 1
        border.color: face.danger ? "#ef5350" : face.strong ? face.accent : "#2c2c31"
    }

    Text {
        anchors.left: parent.left
        anchors.right: chevron.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: face.caption ? face.caption.styledText : ""
        textFormat: Text.StyledText
        elide: Text.ElideRight
        horizontalAlignment: face.strong ? Text.AlignHCenter : Text.AlignLeft
        color: face.danger ? "#ff8a80" : "white"
        font.pixelSize: 16
        font.bold: face.strong
    }

    Text {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: face.strong ? "" : "›"
        textFormat: Text.PlainText
        color: "#757575"
        font.pixelSize: 20
    }
}
