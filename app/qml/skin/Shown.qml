pragma Singleton
import QtQuick

// The widget states of an object while the game shows the object, for skins that
// draw an object's parts themselves: null when the object is missing, inactive,
// has no such widget, or the widget is off (an image without a sprite the map
// knows counts as not shown).
QtObject {
    function image(object) {
        if (!object || !object.active || !object.image || !object.image.enabled)
            return null
        return object.image.hasSprite ? object.image : null
    }
    function label(object) {
        if (!object || !object.active || !object.label || !object.label.enabled)
            return null
        return object.label.text !== "" ? object.label : null
    }
}
