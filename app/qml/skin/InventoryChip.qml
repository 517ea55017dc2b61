import QtQuick
import Tabiji

// The inventory screen's toggles and its discard button: a sort,
// multi-selection and the favourite mark are rounded chips filled with the
// accent while on; the discard is an outlined red chip. The caption is the
// object's own label.
Item {
    id: chip

    required property SceneObject object
    required property Item host
    readonly property var replaces: ["toggleMark", "children"]

    readonly property bool isFavorite: object.name === "favoriteTgl"
    readonly property bool isMulti: object.name === "multiSelect"
    readonly property bool isRemove: object.button !== null
    readonly property bool on: object.toggle !== null && object.toggle.isOn
    readonly property bool pressed: (object.toggle !== null && object.toggle.pressed)
                                    || (object.button !== null && object.button.pressed)
    readonly property LabelState caption: Shown.label(object.find(isRemove ? "text" : "label"))
    readonly property string mark: isFavorite ? (on ? "★ " : "☆ ")
                                 : isMulti ? (on ? "☑ " : "☐ ")
                                 : isRemove ? "🗑 " : ""
    readonly property color accent: Theme.accent

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: height / 2
        color: chip.isRemove ? (chip.pressed ? "#40ef5350" : "transparent")
             : chip.on ? Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b,
                                 chip.isFavorite ? 0.18 : 0.85)
             : (chip.pressed ? "#3a3a40" : "#26262b")
        border.width: 1
        border.color: chip.isRemove ? "#ef5350"
                    : chip.on ? (chip.isFavorite ? "#ffd54f" : chip.accent) : "#3a3a40"
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: chip.mark + (chip.caption ? chip.caption.text : "")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: chip.isRemove ? "#ff8a80"
             : chip.isFavorite && chip.on ? "#ffd54f"
             : chip.on ? "#1a1a1a" : "#e0e0e0"
        font.pixelSize: 14
        font.bold: chip.on
    }
}
