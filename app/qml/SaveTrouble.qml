import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabiji

// The screen shown instead of the game when the save cannot be opened: what
// happened, in the player's words, and what they can do about it.
ApplicationWindow {
    id: window

    required property SaveOpening opening

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "旅路"
    color: "#121212"

    Material.theme: Material.Dark
    Material.accent: Material.Orange

    onClosing: window.opening.choose("quit")

    // One answer: a full-width touch target, the suggested one filled with the accent.
    component TroubleButton: AbstractButton {
        id: answer

        property bool primary: false
        property bool outlined: false

        Layout.fillWidth: true
        Layout.preferredHeight: 52
        leftPadding: 14
        rightPadding: 14
        font.pixelSize: 15
        contentItem: Label {
            text: answer.text
            font: answer.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
        background: Rectangle {
            radius: 10
            color: answer.primary ? (answer.down ? "#e65100" : "#ef6c00")
                                  : answer.outlined ? "transparent"
                                                    : (answer.down ? "#3a3a3a" : "#2a2a2a")
            border.width: answer.outlined ? 1 : 0
            border.color: "#66ffffff"
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 14

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "⚠️"
            font.pixelSize: 48
        }
        Label {
            Layout.fillWidth: true
            text: "セーブデータを開けません"
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            text: window.opening.message
            font.pixelSize: 15
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: window.opening.detail
            font.pixelSize: 11
            color: "#8affffff"
            wrapMode: Text.WrapAnywhere
        }
        TroubleButton {
            visible: window.opening.backupTime !== ""
            primary: true
            text: "バックアップから始める（" + window.opening.backupTime + "）"
            onClicked: window.opening.choose("backup")
        }
        TroubleButton {
            primary: window.opening.backupTime === ""
            text: "最初から始める（今のデータは別に保管します）"
            onClicked: window.opening.choose("new")
        }
        TroubleButton {
            text: "もう一度読み込む"
            onClicked: window.opening.choose("retry")
        }
        TroubleButton {
            outlined: true
            text: "終了する"
            onClicked: window.opening.choose("quit")
        }
    }
}
