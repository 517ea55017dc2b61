import QtQuick
import Tabiji

// A stop on the quest map's route: a stretch of the road from the stop above,
// the place's picture in a round marker, its name, and on the right the slot
// where the running adventure's card sits. The whole row is the place's button.
Item {
    id: stop

    required property SceneObject object
    required property SceneObjectView host
    readonly property var replaces: ["children"]

    readonly property ImageState picture: Shown.image(object.find("img"))
    readonly property LabelState name: Shown.label(object.find("nameTxt"))
    readonly property real road: 44

    anchors.fill: parent
    // Over the row's touch area, so the card's own buttons take their taps;
    // the drawing alone takes none, so the rest of the row opens the place.
    z: 0

    // The road runs through every marker, dotted like a path on a map.
    Column {
        x: stop.road - 2
        y: 0
        spacing: 6
        Repeater {
            model: Math.floor(stop.height / 12)
            Rectangle {
                width: 4
                height: 6
                radius: 2
                color: "#5a4a32"
            }
        }
    }

    Rectangle {
        id: marker
        x: stop.road - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: 30
        color: "#2a2118"
        border.width: 2
        border.color: "#ef6c00"

        EmojiPicture {
            anchors.fill: parent
            emoji: stop.picture ? stop.picture.emoji : ""
            pixelSize: 30
        }
    }

    Column {
        anchors.left: marker.right
        anchors.leftMargin: 12
        anchors.right: slot.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: stop.name ? stop.name.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: "#f0f0f0"
            font.pixelSize: 15
            font.bold: true
        }
        Text {
            text: "タップで探索"
            textFormat: Text.PlainText
            color: "#9e9e9e"
            font.pixelSize: 12
        }
    }

    // Beside the place's name: at the right edge of a phone, near the road on a wide window.
    Item {
        id: slot
        x: Math.min(parent.width - width, 420)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 176
        SceneObjectView {
            object: stop.object.find("advSlot")
            childDelegate: stop.host.childDelegate
        }
    }
}
