import QtQuick
import Tabiji

// The touch area of a button or toggle, at least 44 px either way. It reports
// the pointer to the widget as it goes (down, exit while held, up) and a tap as
// a click or a toggle; the widget decides what each does.
MouseArea {
    id: touch

    required property SelectableState selectable
    // The object's view, which the target is centred on.
    required property Item host

    anchors.centerIn: host
    width: Math.max(host.width, 44)
    height: Math.max(host.height, 44)
    z: -1
    enabled: selectable.enabled

    onPressed: selectable.pointerDown()
    onReleased: selectable.pointerUp()
    onCanceled: selectable.pointerUp()
    onContainsMouseChanged: {
        if (pressed && !containsMouse)
            selectable.pointerExit()
    }
    onClicked: {
        if (selectable instanceof ButtonState)
            selectable.click()
        else if (selectable instanceof ToggleState)
            selectable.tap()
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: touch.selectable.pressed ? 0.12 : 0
        radius: 6
    }
}
