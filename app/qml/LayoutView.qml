import QtQuick
import Tabiji

// The children of an object with a LayoutGroup, stacked in sibling order in a
// column, a row or a grid of cells, inside the layout's padding and with its
// spacing and alignment. Inactive children take no room. A child whose
// LayoutElement ignores layout is drawn in its own place over the others.
Item {
    id: box

    anchors.fill: parent

    required property LayoutGroupState layout
    required property SceneObject sceneObject
    required property Component childDelegate

    readonly property real paddingLeft: layout.paddingLeft
    readonly property real paddingTop: layout.paddingTop
    readonly property real innerWidth: Math.max(0, width - layout.paddingLeft - layout.paddingRight)
    readonly property real innerHeight: Math.max(0, height - layout.paddingTop
                                                 - layout.paddingBottom)
    // Where the children sit across the free room: 0 start, 0.5 centre, 1 end.
    readonly property real alignX: layout.horizontalAlignment === Qt.AlignHCenter ? 0.5
                                   : layout.horizontalAlignment === Qt.AlignRight ? 1 : 0
    readonly property real alignY: layout.verticalAlignment === Qt.AlignVCenter ? 0.5
                                   : layout.verticalAlignment === Qt.AlignBottom ? 1 : 0
    // The room the children need, padding included: the object grows to it.
    readonly property real contentWidth: stack.item
                                         ? stack.item.implicitWidth + layout.paddingLeft
                                           + layout.paddingRight : 0
    readonly property real contentHeight: stack.item
                                          ? stack.item.implicitHeight + layout.paddingTop
                                            + layout.paddingBottom : 0

    Loader {
        id: stack
        x: box.layout.kind === LayoutGroupState.Vertical
           ? box.paddingLeft
           : box.paddingLeft + box.alignX * (box.innerWidth - (item ? item.implicitWidth : 0))
        y: box.layout.kind === LayoutGroupState.Horizontal
           ? box.paddingTop
           : box.paddingTop + box.alignY * (box.innerHeight - (item ? item.implicitHeight : 0))
        sourceComponent: box.layout.kind === LayoutGroupState.Horizontal ? row
                       : box.layout.kind === LayoutGroupState.Grid ? grid : column
    }

    Component {
        id: column
        Column {
            // Read by the children's views (see SceneObjectView.arranged).
            readonly property Item layoutBox: box
            width: box.innerWidth
            spacing: box.layout.spacing.y
            Repeater {
                model: box.sceneObject.children
                delegate: box.childDelegate
            }
        }
    }

    Component {
        id: row
        Row {
            readonly property Item layoutBox: box
            height: box.innerHeight
            spacing: box.layout.spacing.x
            Repeater {
                model: box.sceneObject.children
                delegate: box.childDelegate
            }
        }
    }

    Component {
        id: grid
        Grid {
            readonly property Item layoutBox: box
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
