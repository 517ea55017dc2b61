pragma Singleton
import QtQuick

// Colours the screens share with the Material controls. The screens are drawn with
// plain Qt Quick, so the start screen loads no controls; the accent is the one the
// controls take from qtquickcontrols2.conf (orange on the dark theme), so a slider
// or a menu loaded later matches the tabs and marks around it.
QtObject {
    readonly property color accent: "#ffcc80"
}
