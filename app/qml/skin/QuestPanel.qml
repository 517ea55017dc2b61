import QtQuick
import Tabiji

// The quest map: the title bar, the route of places filling the page, and the
// advert offer floating over its lower right corner when the game shows it.
// The place screen, when open, covers the page.
Item {
    id: screen

    required property SceneObject object
    required property SceneObjectView host
    readonly property var replaces: ["children"]

    anchors.fill: parent

    PanelHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        panel: screen.object
    }

    // The tab's icon, large and faint under the route, as on every main panel.
    EmojiPicture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        width: 128
        height: 128
        emoji: header.tabIcon && header.tabIcon.image ? header.tabIcon.image.emoji : ""
        pixelSize: 96
        opacity: 0.12
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true
        SceneObjectView {
            object: screen.object.find("map")
            childDelegate: screen.host.childDelegate
        }
    }

    Item {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 168
        height: 52
        SceneObjectView {
            object: screen.object.find("adBtn")
            childDelegate: screen.host.childDelegate
        }
    }

    Item {
        anchors.fill: parent
        SceneObjectView {
            object: screen.object.find("placeDetailPanel")
            childDelegate: screen.host.childDelegate
        }
    }
}
