#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tabiji {

// A saved value that does not have the shape its entry's format fixes (a wrong
// type, a list of the wrong length, a number out of range, a text that is no
// date-time). The save manager reads such an entry as absent and reports it.
class SaveDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // The same fault, said of the enclosing value ("player 2: job id: ...").
  SaveDecodeError Within(std::string_view where) const {
    return SaveDecodeError(std::string(where) + ": " + what());
  }
};

}  // namespace tabiji
