#pragma once

#include <string>
#include <string_view>

namespace tabiji {

// Any row of any sheet, read as text by column id.
class ISheetRow {
 public:
  virtual ~ISheetRow() = default;
  // The text of the column whose id is `colID` exactly (e.g. "_uid"); "" for an unknown id.
  virtual std::string GetStringData(std::string_view colID) const = 0;

 protected:
  ISheetRow() = default;
  ISheetRow(const ISheetRow&) = default;
  ISheetRow(ISheetRow&&) = default;
  ISheetRow& operator=(const ISheetRow&) = default;
  ISheetRow& operator=(ISheetRow&&) = default;
};

}  // namespace tabiji
