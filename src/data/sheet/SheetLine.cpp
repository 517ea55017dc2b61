#include "data/sheet/SheetLine.h"

#include <algorithm>
#include <cstring>

namespace tabiji {

bool SheetLine::Next() {
  if (!lineDone_) {
    const auto* feed =
        static_cast<const char*>(std::memchr(at_, '\n', static_cast<size_t>(end_ - at_)));
    at_ = feed != nullptr ? feed + 1 : end_;
  }
  while (at_ != end_) {
    const char first = *at_;
    if (first == ' ' || first == '\t' || first == '\r' || first == '\n') {
      // Perhaps a blank line: nothing but blanks and tabs before its (\r)\n.
      const auto* feed =
          static_cast<const char*>(std::memchr(at_, '\n', static_cast<size_t>(end_ - at_)));
      const char* lineEnd = feed != nullptr ? feed : end_;
      const char* textEnd = lineEnd != at_ && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
      if (std::all_of(at_, textEnd, [](char c) { return c == ' ' || c == '\t'; })) {
        at_ = feed != nullptr ? feed + 1 : end_;
        continue;
      }
    }
    lineDone_ = false;
    NextCell();
    return true;
  }
  return false;
}

}  // namespace tabiji
