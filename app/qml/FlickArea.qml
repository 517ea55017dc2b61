import QtQuick
import Tabiji

// A ScrollView as a Flickable over its content object, on the axes the view
// allows (see ScrollArea). Where the player leaves it goes back to the view as its normalized
// position (vertically 0 is the bottom), and a position the game sets (a log
// kept at its newest line) moves the list.
Flickable {
    id: flick

    anchors.fill: parent

    required property ScrollViewState scrollView
    required property SceneObject sceneObject
    required property Component childDelegate

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: scrollView.enabled && (scrollView.horizontal || scrollView.vertical)
    flickableDirection: scrollView.horizontal && scrollView.vertical
                        ? Flickable.HorizontalAndVerticalFlick
                        : scrollView.horizontal ? Flickable.HorizontalFlick
                                                : Flickable.VerticalFlick
    contentWidth: Math.max(width, holder.childrenRect.x + holder.childrenRect.width)
    contentHeight: Math.max(height, holder.childrenRect.y + holder.childrenRect.height)

    ScrollBarSlot {
        flickable: flick
        scrolls: flick.scrollView.vertical
    }

    function apply() {
        if (moving)
            return
        const p = scrollView.normalizedPosition
        contentX = Math.max(0, contentWidth - width) * p.x
        contentY = Math.max(0, contentHeight - height) * (1 - p.y)
    }

    function report() {
        const rangeX = contentWidth - width
        const rangeY = contentHeight - height
        scrollView.scroll(rangeX > 0 ? contentX / rangeX : 0,
                          rangeY > 0 ? 1 - contentY / rangeY : 1)
    }

    onMovementEnded: report()
    onContentHeightChanged: apply()
    onHeightChanged: apply()
    Component.onCompleted: apply()

    Connections {
        target: flick.scrollView
        function onChanged() {
            flick.apply()
        }
    }

    Item {
        id: holder
        width: flick.width
        height: flick.height

        // The content object alone; the view's other children (bars, masks)
        // have no part in a flickable.
        Repeater {
            model: flick.scrollView.content ? flick.scrollView.contentList
                                            : flick.sceneObject.children
            delegate: flick.childDelegate
        }
    }
}
