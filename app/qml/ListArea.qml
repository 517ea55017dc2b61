import QtQuick
import QtQuick.Controls
import Tabiji

// A vertical list in a ScrollView as a ListView over the content's children
// (see ScrollArea): rows in sibling order inside the layout's padding and
// spacing, made as they scroll into sight. Inactive rows take no room. The
// scroll position goes back to the view as with a Flickable.
ListView {
    id: list

    required property ScrollViewState scrollView
    required property SceneObject content
    required property Component childDelegate

    readonly property LayoutGroupState layout: content.layout

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: scrollView.enabled
    reuseItems: false
    // No rows made ahead of time: those are made asynchronously, and a list
    // destroyed while one is on its way complains (and the game does destroy
    // lists). Rows coming into sight are made at once.
    cacheBuffer: 0
    // Let go of the rows as soon as the content is gone, before its list empties.
    model: content.alive ? content.children : null

    ScrollBar.vertical: ScrollBar {}

    header: Item {
        height: list.layout.paddingTop
    }
    footer: Item {
        height: list.layout.paddingBottom
    }

    // The box the rows are arranged in, as a LayoutView would be (see
    // SceneObjectView.arranged).
    Item {
        id: rows
        visible: false
        readonly property Item layoutBox: rows
        readonly property LayoutGroupState layout: list.layout
        readonly property real innerWidth: Math.max(0, list.width - list.layout.paddingLeft
                                                    - list.layout.paddingRight)
        readonly property real innerHeight: list.height
        readonly property real alignX: list.layout.horizontalAlignment === Qt.AlignHCenter ? 0.5
                                       : list.layout.horizontalAlignment === Qt.AlignRight ? 1 : 0
        readonly property real alignY: 0
    }

    delegate: Item {
        id: row

        required property SceneObject object
        required property int index
        readonly property real gap: index > 0 ? list.layout.spacing.y : 0

        width: list.width
        height: rowView.visible ? rowView.height + gap : 0

        Item {
            x: list.layout.paddingLeft
            y: row.gap
            width: rows.innerWidth
            height: rowView.height

            SceneObjectView {
                id: rowView
                object: row.object
                childDelegate: list.childDelegate
                area: rows
            }
        }
    }

    // The ends exactly (the list knows where its last row is), anything between
    // by the list's estimate of its height.
    function apply() {
        if (moving)
            return
        const y = scrollView.normalizedPosition.y
        if (y <= 0)
            positionViewAtEnd()
        else if (y >= 1)
            positionViewAtBeginning()
        else
            contentY = originY + Math.max(0, contentHeight - height) * (1 - y)
    }

    function report() {
        const range = contentHeight - height
        scrollView.scroll(0, range > 0 ? 1 - (contentY - originY) / range : 1)
    }

    onMovementEnded: report()
    onHeightChanged: apply()
    // A list kept at its newest line (a log) stays there as it grows.
    onContentHeightChanged: {
        if (scrollView.normalizedPosition.y === 0)
            apply()
    }
    Component.onCompleted: apply()

    Connections {
        target: list.scrollView
        function onChanged() {
            list.apply()
        }
    }
}
