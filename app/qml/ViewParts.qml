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
    readonly property Component slider: SliderView {}
    readonly property Component dropdown: DropdownView {}
    readonly property Component layout: LayoutView {}
    readonly property Component scrollArea: ScrollArea {}
    readonly property Component children: ChildList {}
    readonly property Component pivotScale: PivotScale {}
}
