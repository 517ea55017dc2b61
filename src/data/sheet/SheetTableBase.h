#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace tabiji {

// Base of every sheet table: a component on the game database's object that is
// filled row by row from text. Both operations do nothing here.
class SheetTableBase : public engine::Component {
 public:
  ~SheetTableBase() override;
  // Makes a row from the row name (input[0]) and one text per column, and appends it.
  virtual void AddRowGeneric(const std::vector<std::string>& input);
  // Empties the rows; the row names stay.
  virtual void Clear();
};

}  // namespace tabiji
