import QtQuick
import Tabiji

// The box a LayoutGroup arranges its children in: the room inside the padding
// and where the children sit across the free room (0 start, 0.5 centre, 1 end).
// Children's views read it (see SceneObjectView.arranged) through the
// `layoutBox` of the stack they are made in.
Item {
    required property LayoutGroupState layout

    property real innerWidth: Math.max(0, width - layout.paddingLeft - layout.paddingRight)
    property real innerHeight: Math.max(0, height - layout.paddingTop - layout.paddingBottom)
    property real alignX: layout.horizontalAlignment === Qt.AlignHCenter ? 0.5
                          : layout.horizontalAlignment === Qt.AlignRight ? 1 : 0
    property real alignY: layout.verticalAlignment === Qt.AlignVCenter ? 0.5
                          : layout.verticalAlignment === Qt.AlignBottom ? 1 : 0
}
