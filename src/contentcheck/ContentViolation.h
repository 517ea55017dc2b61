#pragma once

#include <string>

namespace tabiji {

// One fault in the shipped content: where it is (table, row name, column id; row
// and column empty when the fault is not in one row or column) and what is wrong.
struct ContentViolation {
  std::string table;
  std::string row;
  std::string column;
  std::string message;

  // "PlaceDB ID_7 _elvs: message"; empty parts are left out.
  std::string ToString() const;

  friend bool operator==(const ContentViolation&, const ContentViolation&) = default;
};

}  // namespace tabiji
