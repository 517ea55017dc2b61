import QtQuick
import Tabiji

// The banner of the advertising stand-in: a strip across the top of the screen,
// empty until the game's banner has loaded, then marked as an advert.
Rectangle {
    id: strip

    required property AdvertState adverts

    color: "#1b1b1d"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#2e2e32"
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        visible: strip.adverts.bannerShown

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: badge.implicitWidth + 10
            height: 18
            radius: 3
            color: "#ffb74d"
            Text {
                id: badge
                anchors.centerIn: parent
                text: "広告"
                color: "#1b1b1d"
                font.pixelSize: 11
                font.bold: true
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "ここに広告が表示されます"
            color: "#9e9e9e"
            font.pixelSize: 12
        }
    }
}
