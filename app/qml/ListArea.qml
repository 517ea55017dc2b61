import QtQuick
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

    ScrollBarSlot {
        flickable: list
    }

    // The layout's padding above the first row and below the last.
    header: Item {}
    footer: Item {}
    Binding {
        target: list.headerItem
        property: "height"
        value: list.layout.paddingTop
    }
    Binding {
        target: list.footerItem
        property: "height"
        value: list.layout.paddingBottom
    }

    // The box the rows are arranged in, as a LayoutView would be (see
    // SceneObjectView.arranged).
    readonly property LayoutBox rows: rowBox
    LayoutBox {
        id: rowBox
        visible: false
        readonly property LayoutBox layoutBox: rowBox
        layout: list.layout
        width: list.width
        height: list.height
        innerHeight: list.height
        alignY: 0
    }

    delegate: ListRow {}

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
