import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabiji

// How a toggle shows it is on: a tab of a group (a menu, say) is tinted with the
// accent colour; a lone toggle shows a switch at its right end.
Item {
    id: mark

    anchors.fill: parent
    z: -3

    required property ToggleState toggle

    Rectangle {
        anchors.fill: parent
        visible: mark.toggle.inGroup
        radius: 6
        color: mark.Material.accent
        opacity: mark.toggle.isOn ? 0.22 : 0
    }

    Switch {
        visible: !mark.toggle.inGroup
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: mark.toggle.isOn
        // The touch target above takes the taps; this only shows the state.
        focusPolicy: Qt.NoFocus
        hoverEnabled: false
    }
}
