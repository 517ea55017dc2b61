import QtQuick
import Tabiji

// The rewarded video of the advertising stand-in: while it plays it covers the
// whole screen, takes every tap, and counts down the seconds the ad service
// plays it for. The service ends it; nothing here does.
Rectangle {
    id: overlay

    required property AdvertState adverts

    objectName: "videoOverlay"
    visible: adverts.videoShowing
    color: "#f2050507"

    MouseArea {
        anchors.fill: parent
        enabled: overlay.visible
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "動画広告"
            color: "#e0e0e0"
            font.pixelSize: 20
            font.bold: true
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 112
            radius: 56
            color: "transparent"
            border.width: 4
            border.color: Theme.accent
            Text {
                objectName: "videoCountdown"
                anchors.centerIn: parent
                text: overlay.adverts.secondsLeft
                color: "white"
                font.pixelSize: 48
                font.bold: true
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 6
            radius: 3
            color: "#33ffffff"
            Rectangle {
                width: parent.width * overlay.adverts.progress
                height: parent.height
                radius: 3
                color: Theme.accent
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "あと " + overlay.adverts.secondsLeft + " 秒"
            color: "#9e9e9e"
            font.pixelSize: 14
        }
    }
}
