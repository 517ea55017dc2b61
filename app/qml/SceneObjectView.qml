import QtQuick
import Tabiji

// Draws any scene object by its widgets, so a screen shows before it has a QML
// file of its own: its RectTransform places it in `area` (anchors, pivot and
// size as the game sets them; y grows upwards there), a CanvasGroup fades it and
// gates input, an Image draws a sprite tile or a plain rectangle with its fill,
// a Label its text, a Button or Toggle a touch target of at least 44 px, a
// Slider and a Dropdown their Material controls, a ScrollView a Flickable, and a
// LayoutGroup stacks the children in a column, row or grid in sibling order.
// Children are drawn on top, each by this same view (`childDelegate`).
// The parts (ViewParts) are made only for the widgets the object has, and only
// once it is first shown, so that a big hidden screen costs next to nothing.
// An object the skin knows by its path (Skins) also gets its skin's look, which
// may draw some parts itself instead ("image", "toggleMark", "children", ...).
Item {
    id: view

    required property SceneObject object
    // The view each child is drawn with: this component again.
    property Component childDelegate: ViewParts.objectView
    // The box this object is placed in; the parent's children area by default.
    property Item area: parent
    // Fill the area whatever the rect says (a canvas on its screen).
    property bool fillsArea: false

    readonly property RectTransformState rect: object.rect
    readonly property CanvasGroupState group: object.group
    readonly property SelectableState selectable: object.button ? object.button
                                                 : object.toggle ? object.toggle : null
    readonly property LayoutGroupState layout: object.layout
    readonly property bool ignoresLayout: object.layoutElement !== null
                                          && object.layoutElement.ignoreLayout

    // Placed by a parent layout rather than by its own rect: the layout's box
    // (LayoutView) when the area is one of its stacks.
    readonly property LayoutBox box: boxOf(area)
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
            return parentLayout.kind === LayoutGroupState.Vertical
                   ? box.innerWidth : (labelItem ? labelItem.implicitWidth : 44)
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
            return parentLayout.kind === LayoutGroupState.Horizontal
                   ? box.innerHeight : (labelItem ? labelItem.implicitHeight : 44)
        return areaHeight
    }

    // Free placement: the pivot sits at the anchors' reference point plus the
    // local position; the game's y axis points up, Qt's down. In a column the
    // cross axis follows the layout's alignment, in a row likewise; the axis a
    // layout stacks along is the layout's to set (its write ends this binding).
    x: {
        if (arranged)
            return parentLayout.kind === LayoutGroupState.Vertical
                   ? box.alignX * (box.innerWidth - width) : 0
        if (fillsArea || rect === null)
            return 0
        return rect.anchorMin.x * areaWidth + spanWidth * rect.pivot.x + rect.position.x
               - rect.pivot.x * width
    }
    y: {
        if (arranged)
            return parentLayout.kind === LayoutGroupState.Horizontal
                   ? box.alignY * (box.innerHeight - height) : 0
        if (fillsArea || rect === null)
            return 0
        return areaHeight - height
               - (rect.anchorMin.y * areaHeight + spanHeight * rect.pivot.y + rect.position.y
                  - rect.pivot.y * height)
    }

    visible: shown
    // A pressed widget draws over its neighbours (a menu icon grows past its tab).
    z: selectable && selectable.pressed ? 1 : 0
    width: layoutItem && layout.kind === LayoutGroupState.Horizontal
           ? Math.max(ownWidth, layoutItem.contentWidth) : ownWidth
    height: layoutItem && layout.kind !== LayoutGroupState.Horizontal
            ? Math.max(ownHeight, layoutItem.contentHeight) : ownHeight
    opacity: (group && group.enabled ? group.alpha : 1)
             * (selectable && !selectable.interactable ? 0.5 : 1)
    enabled: !group || !group.enabled || (group.interactable && group.blocksRaycasts)

    // The parts made so far, by name: {item, state}.
    property var parts: ({})
    property bool built: false
    property Item labelItem: null
    property LayoutView layoutItem: null
    property QtObject scaleTransform: null
    // The skin's look for this object, if it has one, and the parts it draws itself.
    property Item skinItem: null
    property var skinned: []

    readonly property bool hasChildren: object.childCount > 0
    readonly property bool scaled: rect !== null && (rect.scale.x !== 1 || rect.scale.y !== 1)

    onShownChanged: build()
    onHasChildrenChanged: build()
    onScaledChanged: build()
    Component.onCompleted: build()
    Connections {
        target: view.object
        function onWidgetsChanged() {
            view.build()
        }
    }

    function boxOf(item) {
        return item ? item.layoutBox || null : null
    }

    // Makes the part `name` for `state` (none for null), replacing one made for
    // another state.
    function part(name, state, component, properties) {
        const old = parts[name]
        if (old && old.state === state)
            return old.item
        if (old)
            old.item.destroy()
        // Incubated rather than created: parts nest (a layout's children make
        // layouts of their own), and a component cannot be created again before
        // its previous creation completes.
        const item = state ? component.incubateObject(view, properties, ViewParts.synchronous).object : null
        parts[name] = item ? {"item": item, "state": state} : null
        return item
    }

    function build() {
        if (!shown && !built)
            return
        const o = object
        if (!built) {
            const skin = Skins.skinFor(o)
            if (skin) {
                skinItem = skin.incubateObject(view, {"object": o, "host": view},
                                               ViewParts.synchronous).object
                skinned = skinItem.replaces
            }
        }
        built = true
        const own = name => skinned.indexOf(name) < 0
        part("image", own("image") ? o.image : null, ViewParts.image, {"image": o.image})
        part("toggleMark", own("toggleMark") ? o.toggle : null, ViewParts.toggleMark,
             {"toggle": o.toggle})
        labelItem = part("label", own("label") ? o.label : null, ViewParts.label,
                         {"label": o.label, "fill": rect !== null || arranged || fillsArea})
        part("touch", selectable, ViewParts.touch, {"selectable": selectable, "host": view})
        part("slider", o.slider, o.slider ? ViewParts.slider() : null, {"slider": o.slider})
        part("dropdown", o.dropdown, o.dropdown ? ViewParts.dropdown() : null,
             {"dropdown": o.dropdown})

        // Children: inside a scroll view, stacked by the layout, or each in its own place.
        const drawsChildren = own("children")
        const scroll = drawsChildren ? o.scrollView : null
        part("scroll", scroll, scroll ? ViewParts.scrollArea() : null,
             {"scrollView": scroll, "sceneObject": o, "childDelegate": childDelegate})
        const stack = drawsChildren && !scroll ? layout : null
        layoutItem = part("layout", stack, ViewParts.layout,
                          {"layout": stack, "sceneObject": o, "childDelegate": childDelegate})
        const free = drawsChildren && !scroll && !stack && hasChildren ? o : null
        part("children", free, ViewParts.children,
             {"sceneObject": o, "childDelegate": childDelegate})

        if (scaled && scaleTransform === null) {
            scaleTransform = ViewParts.pivotScale.incubateObject(
                view, {"host": view, "rect": rect}, ViewParts.synchronous).object
            transform = [scaleTransform]
        }
    }
}
