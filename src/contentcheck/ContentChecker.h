#pragma once

#include <filesystem>
#include <vector>

#include "contentcheck/ContentRules.h"
#include "contentcheck/ContentViolation.h"

namespace tabiji {

// Checks a content folder (the fourteen sheets, <Table>.tsv) against everything
// the code and the game's design rely on, and optionally a sprite map against the
// ids the content uses. Nothing is fixed or skipped: every fault is one violation
// naming its table, row and column, and a clean folder gives none. The checks
// read the sheets with the game's own loader and conversions.
class ContentChecker {
 public:
  // The violations of the sheets in `contentDir`: each file's shape and cells
  // first, then the references between rows, then the design.
  static std::vector<ContentViolation> Check(const std::filesystem::path& contentDir,
                                             const ContentRules& rules = ContentRules::Game());
  // The same, followed by the violations of the sprite map file `spriteMap`
  // (a file that cannot be read or parsed is itself reported).
  static std::vector<ContentViolation> CheckWithSprites(
      const std::filesystem::path& contentDir, const std::filesystem::path& spriteMap,
      const ContentRules& rules = ContentRules::Game());
};

}  // namespace tabiji
