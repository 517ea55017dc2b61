import QtQuick

// The vertical scroll bar (FlickScrollBar) of a scroll view's Flickable or
// ListView, made once the content first overflows: the bar brings in the
// controls' types, so a screen that does not scroll loads none. Overflow is
// judged a turn of the event loop after a change, since a list guesses its
// height from its first rows while they are being made.
Loader {
    id: slot

    required property Flickable flickable
    // Whether the view scrolls up and down at all.
    property bool scrolls: true
    property bool overflowed: false

    source: overflowed ? "FlickScrollBar.qml" : ""
    onLoaded: {
        item.flickable = flickable
        item.scrolls = Qt.binding(() => slot.scrolls)
    }

    Timer {
        id: check
        interval: 0
        onTriggered: slot.overflowed = slot.overflowed || slot.flickable.height > 0
                                       && slot.flickable.contentHeight > slot.flickable.height
    }
    Connections {
        target: slot.flickable
        function onContentHeightChanged() {
            check.restart()
        }
        function onHeightChanged() {
            check.restart()
        }
    }
}
