pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// The children of an object with a LayoutGroup, stacked in sibling order in a
// column, a row or a grid of cells, inside the layout's padding and with its
// spacing and alignment. Inactive children take no room. A child whose
// LayoutElement ignores layout is drawn in its own place over the others.
LayoutBox {
    id: box

    anchors.fill: parent

    required property SceneObject sceneObject
    required property Component childDelegate

    readonly property real paddingLeft: layout.paddingLeft
    readonly property real paddingTop: layout.paddingTop
    // The room the children need, padding included: the object grows to it.
    readonly property real contentWidth: stack.item
                                         ? stack.implicitWidth + layout.paddingLeft
                                           + layout.paddingRight : 0
    readonly property real contentHeight: stack.item
                                          ? stack.implicitHeight + layout.paddingTop
                                            + layout.paddingBottom : 0

    // The stack for the layout's kind. Made by repeaters of one item or none
    // rather than a loader: a loader cannot make this file's bound components.
    Item {
        id: stack
        property Item item: null
        implicitWidth: item ? item.implicitWidth : 0
        implicitHeight: item ? item.implicitHeight : 0
        x: box.layout.kind === LayoutGroupState.Vertical
           ? box.paddingLeft
           : box.paddingLeft + box.alignX * (box.innerWidth - implicitWidth)
        y: box.layout.kind === LayoutGroupState.Horizontal
           ? box.paddingTop
           : box.paddingTop + box.alignY * (box.innerHeight - implicitHeight)

        Repeater {
            model: box.layout.kind !== LayoutGroupState.Horizontal
                   && box.layout.kind !== LayoutGroupState.Grid ? 1 : 0
            onItemAdded: (index, item) => stack.item = item
            Column {
                // Read by the children's views (see SceneObjectView.arranged).
                readonly property LayoutBox layoutBox: box
                width: box.innerWidth
                spacing: box.layout.spacing.y
                Repeater {
                    model: box.sceneObject.children
                    delegate: box.childDelegate
                }
            }
        }

        Repeater {
            model: box.layout.kind === LayoutGroupState.Horizontal ? 1 : 0
            onItemAdded: (index, item) => stack.item = item
            Row {
                readonly property LayoutBox layoutBox: box
                height: box.innerHeight
                spacing: box.layout.spacing.x
                Repeater {
                    model: box.sceneObject.children
                    delegate: box.childDelegate
                }
            }
        }

        Repeater {
            model: box.layout.kind === LayoutGroupState.Grid ? 1 : 0
            onItemAdded: (index, item) => stack.item = item
            Grid {
                readonly property LayoutBox layoutBox: box
                readonly property real cellWidth: box.layout.cellSize.width
                columns: box.layout.columnCount > 0
                         ? box.layout.columnCount
                         : Math.max(1, Math.floor((box.innerWidth + box.layout.spacing.x)
                                                  / (cellWidth + box.layout.spacing.x)))
                columnSpacing: box.layout.spacing.x
                rowSpacing: box.layout.spacing.y
                Repeater {
                    model: box.sceneObject.children
                    delegate: box.childDelegate
                }
            }
        }
    }

    // Children that keep their own place.
    Item {
        id: free
        anchors.fill: parent
        Repeater {
            model: box.sceneObject.children
            delegate: Loader {
                id: slot
                required property SceneObject object
                readonly property bool ignores: object.layoutElement !== null
                                                && object.layoutElement.ignoreLayout
                onIgnoresChanged: load()
                Component.onCompleted: load()
                function load() {
                    if (ignores)
                        setSource("SceneObjectView.qml", {
                            "object": slot.object,
                            "childDelegate": box.childDelegate,
                            "area": free
                        })
                    else
                        source = ""
                }
            }
        }
    }
}
