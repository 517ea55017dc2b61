#pragma once

namespace engine {

// Where content sits inside its box: text in a label, children in a layout.
enum class Alignment {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
};

}  // namespace engine
