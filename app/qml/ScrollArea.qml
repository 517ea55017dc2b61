pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// A ScrollView. A vertical list (content stacked by a vertical layout, scrolling
// up and down only) becomes a ListView, which makes only the rows in sight, so a
// long inventory costs what a screenful costs; anything else a Flickable over
// the whole content.
Item {
    id: area

    required property ScrollViewState scrollView
    required property SceneObject sceneObject
    required property Component childDelegate

    readonly property SceneObject content: scrollView.content
    readonly property bool list: content !== null && content.alive && content.layout !== null
                                 && content.layout.kind === LayoutGroupState.Vertical
                                 && scrollView.vertical && !scrollView.horizontal

    anchors.fill: parent

    // One of the two, by repeaters of one item or none rather than a loader: a
    // loader cannot make this file's bound components.
    Repeater {
        model: area.list ? 1 : 0
        ListArea {
            anchors.fill: parent
            scrollView: area.scrollView
            content: area.content
            childDelegate: area.childDelegate
        }
    }

    Repeater {
        model: area.list ? 0 : 1
        FlickArea {
            anchors.fill: parent
            scrollView: area.scrollView
            sceneObject: area.sceneObject
            childDelegate: area.childDelegate
        }
    }
}
