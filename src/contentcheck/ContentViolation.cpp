/*
 * Formats a violation as one line; with row and column empty it reads "PlaceDB: message".
 */
#include "contentcheck/ContentViolation.h"

namespace tabiji {

std::string ContentViolation::ToString() const {
  std::string text = table;
  for (const std::string* part : {&row, &column}) {
    if (!part->empty()) text.append(" ").append(*part);
  }
  return text.append(": ").append(message);
}

}  // namespace tabiji
