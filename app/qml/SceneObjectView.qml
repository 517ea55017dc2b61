import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabiji

// Draws any scene object by its widgets, so a screen shows before it has a QML
// file of its own: its RectTransform places it in `area` (anchors, pivot and
// size as the game sets them; y grows upwards there), a CanvasGroup fades it and
// gates input, an Image draws a sprite tile or a plain rectangle with its fill,
// a Label its text, a Button or Toggle a touch target of at least 44 px, a
// Slider and a Dropdown their Material controls, a ScrollView a Flickable, and a
// LayoutGroup stacks the children in a column, row or grid in sibling order.
// Children are drawn on top, each by this same view (`childDelegate`).
Item {
    id: view

    required property SceneObject object
    // The view each child is drawn with: this component again.
    required property Component childDelegate
    // The box this object is placed in; the parent's children area by default.
    property Item area: parent
    // Fill the area whatever the rect says (a canvas on its screen).
    property bool fillsArea: false

    readonly property RectTransformState rect: object.rect
    readonly property CanvasGroupState group: object.group
    readonly property ImageState image: object.image
    readonly property LabelState label: object.label
    readonly property SelectableState selectable: object.button ? object.button
                                                 : object.toggle ? object.toggle : null
    readonly property LayoutGroupState layout: object.layout
    readonly property bool ignoresLayout: object.layoutElement !== null
                                          && object.layoutElement.ignoreLayout

    // Placed by a parent layout rather than by its own rect: the layout's box
    // (LayoutView) when the area is one of its stacks.
    readonly property Item box: area ? area.layoutBox || null : null
    readonly property bool arranged: box !== null
    readonly property LayoutGroupState parentLayout: arranged ? box.layout : null
    readonly property bool shown: object.active && !(arranged && ignoresLayout)

    readonly property real areaWidth: arranged ? box.innerWidth : area ? area.width : 0
    readonly property real areaHeight: arranged ? box.innerHeight : area ? area.height : 0
    readonly property real spanWidth: rect ? (rect.anchorMax.x - rect.anchorMin.x) * areaWidth
                                           : areaWidth
    readonly property real spanHeight: rect ? (rect.anchorMax.y - rect.anchorMin.y) * areaHeight
                                            : areaHeight
    readonly property real preferredWidth: object.layoutElement
                                           ? object.layoutElement.preferredWidth : -1
    readonly property real preferredHeight: object.layoutElement
                                            ? object.layoutElement.preferredHeight : -1

    // Size from the rect (a stretched axis spans the anchors plus the size), or
    // the layout's wishes; a layout grows along its axis to hold its children.
    readonly property real ownWidth: {
        if (fillsArea)
            return areaWidth
        if (arranged && parentLayout.kind === LayoutGroupState.Grid)
            return parentLayout.cellSize.width
        if (preferredWidth >= 0)
            return preferredWidth
        if (rect)
            return spanWidth + rect.size.width
        if (arranged)
            return parentLayout.kind === LayoutGroupState.Vertical ? box.innerWidth
                                                                   : implicitContentWidth
        return areaWidth
    }
    readonly property real ownHeight: {
        if (fillsArea)
            return areaHeight
        if (arranged && parentLayout.kind === LayoutGroupState.Grid)
            return parentLayout.cellSize.height
        if (preferredHeight >= 0)
            return preferredHeight
        if (rect)
            return spanHeight + rect.size.height
        if (arranged)
            return parentLayout.kind === LayoutGroupState.Horizontal ? box.innerHeight
                                                                     : implicitContentHeight
        return areaHeight
    }
    readonly property real implicitContentWidth: labelLoader.item ? labelLoader.item.implicitWidth
                                                                  : 44
    readonly property real implicitContentHeight: labelLoader.item
                                                  ? labelLoader.item.implicitHeight : 44

    visible: shown
    width: layout && layoutLoader.item && layout.kind === LayoutGroupState.Horizontal
           ? Math.max(ownWidth, layoutLoader.item.contentWidth) : ownWidth
    height: layout && layoutLoader.item && layout.kind !== LayoutGroupState.Horizontal
            ? Math.max(ownHeight, layoutLoader.item.contentHeight) : ownHeight
    opacity: (group && group.enabled ? group.alpha : 1)
             * (selectable && !selectable.interactable ? 0.5 : 1)
    enabled: !group || !group.enabled || (group.interactable && group.blocksRaycasts)

    // Free placement: the pivot sits at the anchors' reference point plus the
    // local position. The game's y axis points up, Qt's down. (A Binding's value
    // is evaluated even while it is off, hence the guards.)
    Binding {
        target: view
        property: "x"
        when: !view.arranged && !view.fillsArea && view.rect !== null
        value: view.rect === null ? 0
               : view.rect.anchorMin.x * view.areaWidth + view.spanWidth * view.rect.pivot.x
                 + view.rect.position.x - view.rect.pivot.x * view.width
    }
    Binding {
        target: view
        property: "y"
        when: !view.arranged && !view.fillsArea && view.rect !== null
        value: view.rect === null ? 0
               : view.areaHeight - view.height
                 - (view.rect.anchorMin.y * view.areaHeight + view.spanHeight * view.rect.pivot.y
                    + view.rect.position.y - view.rect.pivot.y * view.height)
    }
    // In a column the cross axis follows the layout's alignment, and in a row too.
    Binding {
        target: view
        property: "x"
        when: view.arranged && view.parentLayout.kind === LayoutGroupState.Vertical
        value: view.arranged ? view.box.alignX * (view.box.innerWidth - view.width) : 0
    }
    Binding {
        target: view
        property: "y"
        when: view.arranged && view.parentLayout.kind === LayoutGroupState.Horizontal
        value: view.arranged ? view.box.alignY * (view.box.innerHeight - view.height) : 0
    }

    transform: Scale {
        origin.x: view.rect ? view.rect.pivot.x * view.width : 0
        origin.y: view.rect ? (1 - view.rect.pivot.y) * view.height : 0
        xScale: view.rect ? view.rect.scale.x : 1
        yScale: view.rect ? view.rect.scale.y : 1
    }

    // The object's own graphics, under its touch area and its children.
    Loader {
        id: imageLoader
        anchors.fill: parent
        active: view.shown && view.image !== null && view.image.enabled
        sourceComponent: ImageView {
            image: view.image
        }
    }

    Loader {
        id: toggleMark
        anchors.fill: parent
        active: view.shown && view.object.toggle !== null
        sourceComponent: ToggleMark {
            toggle: view.object.toggle
        }
    }

    Loader {
        id: labelLoader
        anchors.fill: view.rect || view.arranged ? parent : undefined
        active: view.shown && view.label !== null && view.label.enabled
        sourceComponent: Text {
            text: view.label.text
            textFormat: Text.PlainText
            color: view.label.color
            font.pixelSize: Math.max(11, view.label.fontSize)
            horizontalAlignment: view.label.horizontalAlignment
            verticalAlignment: view.label.verticalAlignment
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }

    Loader {
        id: touchLoader
        anchors.centerIn: parent
        active: view.shown && view.selectable !== null
        sourceComponent: TouchTarget {
            selectable: view.selectable
            width: Math.max(view.width, 44)
            height: Math.max(view.height, 44)
        }
    }

    Loader {
        anchors.fill: parent
        active: view.shown && view.object.slider !== null
        sourceComponent: SliderView {
            slider: view.object.slider
        }
    }

    Loader {
        anchors.fill: parent
        active: view.shown && view.object.dropdown !== null
        sourceComponent: DropdownView {
            dropdown: view.object.dropdown
        }
    }

    // Children: stacked by the layout, inside a scroll view, or each in its own place.
    Loader {
        id: layoutLoader
        anchors.fill: parent
        active: view.shown && view.layout !== null && view.object.scrollView === null
        sourceComponent: LayoutView {
            layout: view.layout
            sceneObject: view.object
            childDelegate: view.childDelegate
        }
    }

    Loader {
        anchors.fill: parent
        active: view.shown && view.object.scrollView !== null
        sourceComponent: ScrollArea {
            scrollView: view.object.scrollView
            sceneObject: view.object
            childDelegate: view.childDelegate
        }
    }

    Item {
        id: freeChildren
        anchors.fill: parent
        visible: view.layout === null && view.object.scrollView === null

        Repeater {
            model: view.shown && freeChildren.visible ? view.object.children : null
            delegate: view.childDelegate
        }
    }
}
