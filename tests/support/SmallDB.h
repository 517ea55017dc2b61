#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/DB.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tabiji::test {

// A game database for tests: the fourteen tables on an inactive "DB" object of
// the scene, filled row by row, then the DB component added and the object
// activated (which initialises it, as at start-up). Add takes the cells of one
// row after its row name, in sheet column order. Every table exists, so a test
// sees no "has no table" lines.
//
// The standard content (optional), small enough to reason about:
// - levels: 0, 10, 30, 60, 100 total experience (levels 1 to 5);
// - jobs: 1 "剣士" (sword|heavy, passive hp10 from level 2), 2 "魔法使い"
//   (staff|light), 3 "村人" (no equipment kinds: accessories only);
// - skills: 1 "斬る" (job 1, lv 1, one, 100 str), 2 "鼓舞" (job 1, lv 3,
//   passive exp 10), 3 "火球" (job 2, lv 1, one, 120 mag), 4 "勘定" (job 2, lv 1,
//   passive money 20), 5 "挑発" (job 1, lv 1, active taunt 50 for 5 s);
// - equipment templates 1..12: 木の剣 sword atk 3, 鉄の剣 sword atk 8, 木の盾
//   shield def 2, 革の手袋 grove def 1, 鉄兜 helm def 2, 帽子 hat def 1, 鎧 armor
//   def 4, 布の服 cloth def 2, 鉄靴 boots def 2, 靴 shoes def 1, 指輪 acc hp 10,
//   木の杖 staff matk 4;
// - affixes 1..7: atk 5 (grade 1), def 10 (2), critp 5 (3), hp 20 (4),
//   evade 5 (5), hit 3 (1), exp 5 (1);
// - materials 1 "銅" (rank 1, wp), 2 "草" (rank 1, g1), 3 "鉄" (rank 2, wp);
// - enemy kind "n1" (exp 25, str 1, vit 2, skill 1);
// - player names "ユウ", "アキ", "ミナ".
class SmallDB {
 public:
  explicit SmallDB(engine::Scene& scene, bool standardContent = true);

  template <class Table>
  SmallDB& Add(std::initializer_list<std::string> cells) {
    Table* table = object_->GetComponent<Table>();
    if (table == nullptr) table = &object_->AddComponent<Table>();
    std::vector<std::string> input{"ID_" + std::to_string(table->Rows.size() + 1)};
    input.insert(input.end(), cells);
    table->AddRowGeneric(input);
    return *this;
  }

  // Adds the database and initialises it; the rows are final from here on.
  DB& Build();

  engine::GameObject& Object() const { return *object_; }

 private:
  void AddStandardContent();

  engine::GameObject* object_ = nullptr;
};

}  // namespace tabiji::test
