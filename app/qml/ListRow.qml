import QtQuick
import Tabiji

// One row of a ListArea: the view of one child of the content, below the
// layout's spacing (none above the first row).
Item {
    id: row

    required property SceneObject object
    required property int index
    // The ListArea (untyped: that type names this one, and QML refuses the cycle).
    readonly property var list: ListView.view
    readonly property real gap: index > 0 ? list.layout.spacing.y : 0

    width: list.width
    height: rowView.visible ? rowView.height + gap : 0

    Item {
        x: row.list.layout.paddingLeft
        y: row.gap
        width: row.list.rows.innerWidth
        height: rowView.height

        SceneObjectView {
            id: rowView
            object: row.object
            childDelegate: row.list.childDelegate
            area: row.list.rows
        }
    }

    RowRelease {
        target: row.object
        view: row.list
    }
}
