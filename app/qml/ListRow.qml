import QtQuick
import Tabiji

// One row of a ListArea: the view of one child of the content, below the
// layout's spacing (none above the first row). The view is made when the row's
// object is first active and kept from then on: a long list holds many rows
// not shown yet (places still to find, items filtered out), and an empty row
// costs a fraction of a view.
Item {
    id: row

    required property SceneObject object
    required property int index
    // The ListArea (untyped: that type names this one, and QML refuses the cycle).
    readonly property var list: ListView.view
    readonly property real gap: index > 0 ? list.layout.spacing.y : 0
    property Item rowView: null

    width: list.width
    height: rowView && rowView.visible ? rowView.height + gap : 0

    Item {
        id: viewSlot
        x: row.list.layout.paddingLeft
        y: row.gap
        width: row.list.rows.innerWidth
        height: row.rowView ? row.rowView.height : 0
    }

    function makeView() {
        if (rowView !== null || !object.active)
            return
        // Incubated, as the views make their parts: this row may be made while
        // another object's view is being made.
        rowView = ViewParts.objectView.incubateObject(viewSlot, {
            "object": object,
            "childDelegate": list.childDelegate,
            "area": list.rows
        }, ViewParts.synchronous).object
    }

    Component.onCompleted: makeView()
    Connections {
        target: row.object
        enabled: row.rowView === null
        function onActiveChanged() {
            row.makeView()
        }
    }

    RowRelease {
        target: row.object
        view: row.list
    }
}
