import QtQuick

// A section title of the status screen.
Text {
    textFormat: Text.PlainText
    color: "#9e9e9e"
    font.pixelSize: 13
    font.bold: true
    topPadding: 6
}
