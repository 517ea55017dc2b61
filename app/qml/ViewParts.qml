pragma Singleton
import QtQuick
import Tabiji

// The parts a scene object's view is made of, made once for every view: each
// view creates only the parts its widgets call for (see SceneObjectView), so an
// object with a label alone costs a label and nothing else.
QtObject {
    // A whole object: its parts, and its children each by this view again (also
    // for skins that place objects themselves).
    readonly property Component objectView: SceneObjectView {}
    readonly property Component image: ImageView {}
    readonly property Component toggleMark: ToggleMark {}
    readonly property Component label: LabelView {}
    readonly property Component touch: TouchTarget {}
    readonly property Component layout: LayoutView {}
    readonly property Component children: ChildList {}
    readonly property Component pivotScale: PivotScale {}

    // Qt.Synchronous, the mode every part is incubated in. A script's first
    // lookup of any Qt.* enum builds the meta-object of the whole Qt namespace, a
    // millisecond of the first frame; a test keeps the two equal.
    readonly property int synchronous: 1

    // Parts that bring in the controls' own types (a slider, a combo box, scroll
    // bars), loaded when a view first needs one: few screens do, and loading
    // those types with the rest took a good share of the time to the first frame.
    function slider(): Component {
        return loaded("SliderView.qml")
    }
    function dropdown(): Component {
        return loaded("DropdownView.qml")
    }
    function scrollArea(): Component {
        return loaded("ScrollArea.qml")
    }

    // The components loaded so far, by file.
    property var loadedParts: ({})

    function loaded(file: string): Component {
        let component = loadedParts[file]
        if (component === undefined) {
            component = Qt.createComponent(file)
            loadedParts[file] = component
        }
        return component
    }
}
