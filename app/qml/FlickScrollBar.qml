import QtQuick
import QtQuick.Controls

// The vertical scroll bar of a scroll view's Flickable or ListView (FlickArea,
// ListArea), in a file of its own: the controls' types load only once a view
// first has more to show than fits. It shows while the content overflows.
ScrollBar {
    id: bar

    property Flickable flickable: null
    // Whether the view scrolls up and down at all.
    property bool scrolls: true

    policy: scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    onFlickableChanged: {
        if (flickable)
            flickable.ScrollBar.vertical = bar
    }
}
