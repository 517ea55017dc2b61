/*
 * Gives the base table's operations empty bodies, for derived tables to override.
 */
#include "data/sheet/SheetTableBase.h"

namespace tabiji {

SheetTableBase::~SheetTableBase() = default;

void SheetTableBase::AddRowGeneric(const std::vector<std::string>&) {}

void SheetTableBase::Clear() {}

}  // namespace tabiji
