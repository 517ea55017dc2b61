#pragma once

namespace tabiji {

class ContentIndex;
class ContentReport;
struct ContentSheets;

// The checks that tie cells to the code and to other rows: every id a row names
// exists, every word and stat string is one the code knows, parallel lists
// match, the level table rises from 0, prerequisites stay within their place
// and end. Only rows the game database keeps are checked.
class ReferenceCheck {
 public:
  static void Run(const ContentSheets& sheets, const ContentIndex& index, ContentReport& report);
};

}  // namespace tabiji
