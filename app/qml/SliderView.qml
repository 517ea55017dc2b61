import QtQuick
import QtQuick.Controls
import Tabiji

// A Slider as a Material slider. Dragging reports each new value and letting go
// reports the release; the shown value is always the one the slider kept.
Slider {
    id: control

    anchors.fill: parent
    z: -1

    required property SliderState slider

    from: slider.minValue
    to: slider.maxValue
    stepSize: slider.wholeNumbers ? 1 : 0
    snapMode: slider.wholeNumbers ? Slider.SnapAlways : Slider.NoSnap
    enabled: slider.enabled && slider.interactable
    focusPolicy: Qt.NoFocus
    Component.onCompleted: value = slider.value

    onMoved: slider.drag(value)
    onPressedChanged: {
        if (pressed)
            slider.pointerDown()
        else
            slider.release()
    }

    Connections {
        target: control.slider
        function onChanged() {
            control.value = control.slider.value
        }
    }
}
