/*
 * Runs the checks in a fixed sequence over one shared report: load the sheets, index them, check
 * references, check the design and, if a sprite map is given, check that too. Both public entry
 * points lead to Run and differ only in whether they pass a map. The violations come back as a
 * copy, in the order the steps found them.
 */
#include "contentcheck/ContentChecker.h"

#include <optional>

#include "contentcheck/ContentIndex.h"
#include "contentcheck/ContentReport.h"
#include "contentcheck/ContentSheets.h"
#include "contentcheck/DesignCheck.h"
#include "contentcheck/ReferenceCheck.h"
#include "contentcheck/SpriteCheck.h"
#include "engine/Log.h"
#include "ui/SpriteMap.h"

namespace tabiji {
namespace {

std::vector<ContentViolation> Run(const std::filesystem::path& contentDir,
                                  const std::optional<std::filesystem::path>& spriteMap,
                                  const ContentRules& rules) {
  // The checks report through the report; the game code's own log lines are theirs to read.
  engine::LogCapture quiet;
  ContentReport report;
  ContentSheets sheets;
  sheets.Load(contentDir, rules, report);
  // The index keeps pointers to unlock rows, so the sheets must outlive it and must not be loaded
  // again while it is in use.
  const ContentIndex index(sheets);
  ReferenceCheck::Run(sheets, index, report);
  DesignCheck::Run(sheets, index, rules, report);
  if (spriteMap) {
    engine::LogCapture capture;
    const SpriteMap map = SpriteMap::Load(spriteMap->string());
    for (const engine::LogEntry& entry : capture.Entries()) {
      if (entry.level >= engine::LogLevel::Warning) report.Add("SpriteMap", "", "", entry.message);
    }
    // An unreadable file has been reported; its empty map would only repeat that per list.
    if (!map.Lists().empty() || capture.Entries().empty()) SpriteCheck::Run(sheets, map, report);
  }
  return report.Violations();
}

}  // namespace

std::vector<ContentViolation> ContentChecker::Check(const std::filesystem::path& contentDir,
                                                    const ContentRules& rules) {
  return Run(contentDir, std::nullopt, rules);
}

std::vector<ContentViolation> ContentChecker::CheckWithSprites(
    const std::filesystem::path& contentDir, const std::filesystem::path& spriteMap,
    const ContentRules& rules) {
  return Run(contentDir, spriteMap, rules);
}

}  // namespace tabiji
