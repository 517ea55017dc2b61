import QtQuick
import Tabiji

// The children of an object, each drawn in its own place by the view's delegate
// (the delegates land in the Repeater's parent, the object's view).
Repeater {
    required property SceneObject sceneObject
    required property Component childDelegate

    model: sceneObject.children
    delegate: childDelegate
}
