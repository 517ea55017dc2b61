pragma ComponentBehavior: Bound
import QtQuick
import Tabiji

// Every top-level object of the scene, drawn by the generic view; later objects
// draw over earlier ones, as the scene orders them. A top-level object with a
// RectTransform is a canvas: its size is the screen it was laid out for, and it
// is scaled to fit the window whole, growing along the axis that has room to
// spare (so a taller window shows a taller canvas, not black bars).
Item {
    id: tree

    Repeater {
        model: SceneBridge.roots
        delegate: Item {
            id: screen

            required property SceneObject object
            readonly property size reference: object.rect ? object.rect.size
                                                          : Qt.size(tree.width, tree.height)
            readonly property real factor: reference.width > 0 && reference.height > 0
                                           && tree.width > 0 && tree.height > 0
                                           ? Math.min(tree.width / reference.width,
                                                      tree.height / reference.height)
                                           : 1

            width: tree.width / factor
            height: tree.height / factor
            scale: factor
            transformOrigin: Item.TopLeft

            SceneObjectView {
                object: screen.object
                fillsArea: true
            }
        }
    }
}
