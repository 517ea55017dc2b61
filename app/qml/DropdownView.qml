import QtQuick
import QtQuick.Controls
import Tabiji

// A Dropdown as a Material combo box; a pick goes to the dropdown, and the shown
// choice is always the one it kept.
ComboBox {
    id: control

    anchors.fill: parent
    z: -1

    required property DropdownState dropdown

    model: dropdown.options
    enabled: dropdown.enabled && dropdown.interactable
    focusPolicy: Qt.NoFocus
    Component.onCompleted: currentIndex = dropdown.value

    onActivated: index => dropdown.pick(index)
    onPressedChanged: {
        if (pressed)
            dropdown.pointerDown()
        else
            dropdown.pointerUp()
    }

    Connections {
        target: control.dropdown
        function onChanged() {
            control.currentIndex = control.dropdown.value
        }
    }
}
