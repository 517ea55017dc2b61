#include "contentcheck/SpriteCheck.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contentcheck/ContentReport.h"
#include "contentcheck/ContentSheets.h"
#include "ui/ImageMgr.h"
#include "ui/SpriteMap.h"

namespace tabiji {
namespace {

constexpr std::string_view TABLE = "SpriteMap";

// The ids the code passes by itself, 0 to count - 1, and what they stand for.
struct FixedIds {
  std::string_view list;
  int32_t count;
  std::string_view what;
};
// Item::Category sword .. acc; PlaceUnlock::Kind Adv .. Unknown; Item::Rarity
// Normal .. God; the stat icons of Status::GetImageId; the skill-row icons of the
// status screen; the event pictures (chests, opened chests, the four traps).
constexpr FixedIds FIXED[] = {
    {ImageMgr::EQUIPS, 14, "equipment category"},
    {ImageMgr::INVESTS, 14, "unlock kind"},
    {ImageMgr::BGS, 5, "rarity"},
    {ImageMgr::SKILLS, 15, "stat icon"},
    {ImageMgr::SKILL_TYPES, 4, "skill type"},
    {ImageMgr::EVENTS, 8, "event picture"},
};

// Every id each list must hold, with its first user.
class Needs {
 public:
  void Add(std::string_view list, int32_t id, std::string user) {
    byList_[list].emplace(id, std::move(user));
  }
  template <class Sheet, class Fn>
  void AddRows(const Sheet& sheet, std::string_view list, std::string_view column, Fn ids) {
    sheet.ForEachKept([&](const auto& row, const std::string& name) {
      for (int32_t id : ids(row)) {
        Add(list, id, std::string(Sheet::NAME) + " " + name + " " + std::string(column));
      }
    });
  }
  const std::map<std::string_view, std::map<int32_t, std::string>>& ByList() const {
    return byList_;
  }

 private:
  std::map<std::string_view, std::map<int32_t, std::string>> byList_;
};

}  // namespace

void SpriteCheck::Run(const ContentSheets& s, const SpriteMap& map, ContentReport& report) {
  using Ids = std::vector<int32_t>;
  Needs needs;
  needs.AddRows(s.jobs, ImageMgr::JOBS, "_imgId", [](const JobDBRow& r) { return Ids{r._imgId}; });
  needs.AddRows(s.places, ImageMgr::PLACE_BGS, "_imgId",
                [](const PlaceDBRow& r) { return Ids{r._imgId}; });
  needs.AddRows(s.places, ImageMgr::ENEMIES, "_eImage",
                [](const PlaceDBRow& r) { return r._eImage; });
  needs.AddRows(s.places, ImageMgr::ENEMIES, "_bossImg",
                [](const PlaceDBRow& r) { return Ids{r._bossImg}; });
  needs.AddRows(s.ingredients, ImageMgr::INGREDIENTS, "_imgId",
                [](const IngredientDBRow& r) { return Ids{r._imgId}; });
  for (const FixedIds& fixed : FIXED) {
    for (int32_t id = 0; id < fixed.count; ++id) {
      needs.Add(fixed.list, id, std::string(fixed.what) + " " + std::to_string(id));
    }
  }

  for (const auto& [list, ids] : needs.ByList()) {
    if (!map.HasList(list)) {
      report.Add(TABLE, list, "", "no such list");
      continue;
    }
    for (const auto& [id, user] : ids) {
      if (id < 0 || id >= map.Count(list)) {
        report.Add(TABLE, list, "", "no entry " + std::to_string(id) + " (" + user + ")");
      }
    }
  }
}

}  // namespace tabiji
