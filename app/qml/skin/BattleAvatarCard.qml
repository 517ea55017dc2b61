import QtQuick
import Tabiji

// A party member's slot: a card under the portrait, name, hit points and
// cooldown bars, which are the slot's own objects. A member whose bar has run
// empty is shaded over, so the fallen read at a glance.
Item {
    id: card

    required property SceneObject object
    required property Item host
    readonly property var replaces: []
    readonly property SceneObject bar: object.find("hpBar")
    readonly property bool fallen: bar !== null && bar.image !== null && bar.image.fillAmount <= 0

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        z: -5
        radius: 8
        color: "#cc1d222b"
        border.width: 1
        border.color: card.fallen ? "#66ff5252" : "#33ffffff"
    }
    Rectangle {
        anchors.fill: parent
        z: 3
        visible: card.fallen
        radius: 8
        color: "#99000000"
    }
}
