#pragma once

#include <string>
#include <string_view>

namespace tabiji::app {

// The game's inline tags as Qt styled text, for a QML Text with
// `textFormat: Text.StyledText` (the output is also valid Text.RichText).
//
// Understood: <color=name|"name"|#rgb|#rgba|#rrggbb|#rrggbbaa>, the unclosed
// <#rrggbb> colour, <size=N%> and <size=Nem> (to the nearest of Qt's seven font
// sizes), <style=m1> (the label style), <gradient=…> (one colour stands in for
// the gradient), <sprite=N> and <sprite index=N> (money, stones, place points as
// emoji), <b> <i> <u> <s> <br> <noparse>, and "\n" as a line break. Tags may
// cross, nest and stay open; a closing tag without an opener does nothing;
// unknown tags are dropped and their text kept; a '<' that starts no tag is text.
//
// Everything else is escaped, so game text can never add markup of its own: the
// output holds only <font>, <b>, <i>, <u>, <s> and <br>, each run of text in
// fully closed tags. Spaces are kept as written (Qt collapses runs of them).
std::string RichTextToStyledText(std::string_view gameText);

// The sprite's emoji that `styledText` ends with ("1200💰" ends with "💰"), or ""
// when it ends with none: a skin can draw it as a picture beside the text.
std::string_view TrailingSprite(std::string_view styledText);

}  // namespace tabiji::app
