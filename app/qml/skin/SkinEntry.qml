import QtQuick

// One entry of the skin table (Skins.table): the path pattern of the objects a
// skin dresses, and the skin.
QtObject {
    required property string path
    // The skin's file name in skin/, without ".qml".
    required property string skin
    // Made by the game later (from a template): only the parent's path is checked.
    property bool later: false
}
