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

    Loader {
        anchors.fill: parent
        sourceComponent: area.list ? listArea : flickArea
    }

    Component {
        id: listArea
        ListArea {
            scrollView: area.scrollView
            content: area.content
            childDelegate: area.childDelegate
        }
    }

    Component {
        id: flickArea
        FlickArea {
            scrollView: area.scrollView
            sceneObject: area.sceneObject
            childDelegate: area.childDelegate
        }
    }
}
