import QtQuick

// For a delegate of a ListView or GridView over scene objects (target: the
// delegate's object). Such a view applies the rows its model dropped only at its
// next layout, which comes with the next frame drawn (never, in a window not
// shown), while the bridge deletes a destroyed object at its next turn of the
// event loop: a row still there would then read a deleted object, and every
// binding on it would fail. So once the object goes, the view lays out at once
// and lets go of the row first.
Connections {
    // The ListView or GridView (untyped: they share no QML type that lays out).
    required property var view

    function onAliveChanged() {
        view.forceLayout()
    }
}
