import QtQuick
import Tabiji

// How a toggle shows it is on: a tab of a group (a menu, say) is tinted with the
// accent colour; a lone toggle shows a switch at its right end. Neither moves:
// the toggle's state changes at once, as the game sets it.
Item {
    id: mark

    required property ToggleState toggle

    anchors.fill: parent
    z: -3

    Rectangle {
        anchors.fill: parent
        visible: mark.toggle.inGroup
        radius: 6
        color: Theme.accent
        opacity: mark.toggle.isOn ? 0.22 : 0
    }

    Rectangle {
        id: track
        visible: !mark.toggle.inGroup
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 20
        radius: height / 2
        color: mark.toggle.isOn ? Qt.rgba(Theme.accent.r, Theme.accent.g,
                                          Theme.accent.b, 0.5)
                                : "#5c5c5c"

        Rectangle {
            width: 24
            height: 24
            radius: 12
            anchors.verticalCenter: parent.verticalCenter
            x: mark.toggle.isOn ? track.width - width + 2 : -2
            color: mark.toggle.isOn ? Theme.accent : "#bdbdbd"
        }
    }
}
