#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contentcheck/ContentViolation.h"

namespace tabiji {

// The violations found by the content checks, in the order they were found.
class ContentReport {
 public:
  void Add(std::string_view table, std::string_view row, std::string_view column,
           std::string message);

  const std::vector<ContentViolation>& Violations() const { return violations_; }
  // Whether a fault was already found in this cell (a later check of the value a
  // failed conversion left behind would only repeat it).
  bool HasFault(std::string_view table, std::string_view row, std::string_view column) const;
  // One line per violation (ContentViolation::ToString).
  std::vector<std::string> Lines() const;

 private:
  std::vector<ContentViolation> violations_;
};

}  // namespace tabiji
