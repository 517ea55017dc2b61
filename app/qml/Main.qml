import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabiji

// The game's window: portrait, dark, with the scene drawn by its views.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "旅路"
    color: "#121212"

    Material.theme: Material.Dark
    Material.accent: Material.Orange

    SceneTree {
        anchors.fill: parent
    }
}
