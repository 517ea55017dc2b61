import QtQuick
import Tabiji

// What every screen shares on top of the canvas: the advert banner strip across
// the top (always there; the panels leave it free) and, over everything, the
// rewarded video while one plays.
Item {
    required property SceneObject object
    required property Item host
    readonly property var replaces: []

    anchors.fill: parent
    z: 100

    BannerStrip {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 50
        adverts: SceneBridge.adverts
    }

    // Made when a video plays, so a start without one does not build it.
    Loader {
        anchors.fill: parent
        active: SceneBridge.adverts.videoShowing
        sourceComponent: VideoOverlay {
            adverts: SceneBridge.adverts
        }
    }
}
