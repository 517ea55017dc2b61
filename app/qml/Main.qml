import QtQuick
import Tabiji

// The game's window: portrait, dark, with the scene drawn by its views. Plain Qt
// Quick, as every screen is: the controls (Material, dark: qtquickcontrols2.conf)
// load when a screen first shows a slider, a menu or a scroll bar.
Window {
    id: window
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "旅路"
    color: "#121212"

    SceneTree {
        anchors.fill: parent
    }
}
