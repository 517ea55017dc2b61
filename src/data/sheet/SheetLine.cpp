/*
 * Finds where the next line starts when the current one holds only blanks and tabs.
 */
#include "data/sheet/SheetLine.h"

#include <algorithm>
#include <cstring>

namespace tabiji {

const char* SheetLine::PastBlankLine(const char* at, const char* end) {
  const auto* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
  const char* lineEnd = feed != nullptr ? feed : end;
  // `at` is compared first, so an empty line never looks at lineEnd[-1].
  const char* textEnd = lineEnd != at && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
  if (!std::all_of(at, textEnd, [](char c) { return c == ' ' || c == '\t'; })) return nullptr;
  return feed != nullptr ? feed + 1 : end;
}

}  // namespace tabiji
