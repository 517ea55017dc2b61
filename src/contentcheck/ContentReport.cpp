/*
 * Collects violations in a flat list in the order they are added, without merging equal ones, and
 * searches or formats them on request.
 */
#include "contentcheck/ContentReport.h"

namespace tabiji {

void ContentReport::Add(std::string_view table, std::string_view row, std::string_view column,
                        std::string message) {
  violations_.push_back(
      {std::string(table), std::string(row), std::string(column), std::move(message)});
}

// All three parts must match exactly: an empty row or column is no wildcard.
bool ContentReport::HasFault(std::string_view table, std::string_view row,
                             std::string_view column) const {
  for (const ContentViolation& v : violations_) {
    if (v.table == table && v.row == row && v.column == column) return true;
  }
  return false;
}

std::vector<std::string> ContentReport::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(violations_.size());
  for (const ContentViolation& v : violations_) lines.push_back(v.ToString());
  return lines;
}

}  // namespace tabiji
