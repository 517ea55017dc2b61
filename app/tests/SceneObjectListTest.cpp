/*
 * Checks that SceneObjectList::Assign() turns one order of rows into another by inserting,
 * removing and moving rows, without a model reset, so that views can keep what they built for rows
 * that stay. Strings of letters describe the orders; the fixture turns them into wrapped scene
 * objects and back. A last test checks that a sync takes a destroyed object out of a list.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "bridge/SceneBridge.h"
#include "bridge/SceneObjectList.h"
#include "engine/Scene.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

// Lists of letters stand for lists of scene objects; every case turns one order
// into another and counts the row signals the views would see.
struct Case {
  const char* name;
  std::string from;
  std::string to;
  // A row that only changes place counts in neither number, so a pure reorder expects 0 and 0.
  int removed;   // rows removed, in total
  int inserted;  // rows inserted, in total
};

class SceneObjectListTest : public testing::TestWithParam<Case> {
 protected:
  SceneObjectListTest() : bridge_(scene_, sprites_) {
    // The objects stand in letter order, as Items() uses the distance from 'a' as the index. Cases
    // may therefore use the letters a to h and no others.
    for (char c = 'a'; c <= 'h'; ++c) {
      objects_.push_back(bridge_.Wrap(&scene_.CreateObject(std::string(1, c))));
    }
  }

  std::vector<SceneObject*> Items(const std::string& letters) {
    std::vector<SceneObject*> items;
    for (char c : letters) items.push_back(objects_[static_cast<size_t>(c - 'a')]);
    return items;
  }

  static std::string Letters(const SceneObjectList& list) {
    std::string letters;
    for (SceneObject* o : list.Items()) letters += o->Name().toStdString();
    return letters;
  }

  engine::Scene scene_;
  tabiji::SpriteMap sprites_;
  SceneBridge bridge_;
  std::vector<SceneObject*> objects_;
};

int RowsIn(const QSignalSpy& spy) {
  int rows = 0;
  // The arguments are parent, first and last row, both ends included: rows 1 to 2 make 2 - 1 + 1 =
  // 2.
  for (const auto& args : spy) rows += args.at(2).toInt() - args.at(1).toInt() + 1;
  return rows;
}

TEST_P(SceneObjectListTest, AssignKeepsRowsThatStay) {
  const Case& c = GetParam();
  SceneObjectList list;
  list.Assign(Items(c.from));
  // Fails the test on any inconsistent model signal.
  QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Attached after the first Assign(), so filling the list is not counted.
  QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

  list.Assign(Items(c.to));

  EXPECT_EQ(Letters(list), c.to);
  EXPECT_EQ(RowsIn(removed), c.removed);
  EXPECT_EQ(RowsIn(inserted), c.inserted);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(list.Count(), static_cast<int>(c.to.size()));
}

// In "mixed", a, c and e go and g and h come, which gives 3 and 2; b, d and f stay, though f now
// stands before b.
INSTANTIATE_TEST_SUITE_P(
    Orders, SceneObjectListTest,
    testing::Values(Case{"unchanged", "abc", "abc", 0, 0}, Case{"fill", "", "abcd", 0, 4},
                    Case{"clear", "abcd", "", 4, 0}, Case{"append", "abc", "abcd", 0, 1},
                    Case{"prepend", "abc", "dabc", 0, 1},
                    Case{"insert in the middle", "abcd", "abecd", 0, 1},
                    Case{"remove runs", "abcdefg", "adg", 4, 0},
                    Case{"move to the front", "abcd", "dabc", 0, 0},
                    Case{"swap", "abcd", "acbd", 0, 0}, Case{"reverse", "abcde", "edcba", 0, 0},
                    Case{"rebuilt from a template", "abc", "def", 3, 3},
                    Case{"mixed", "abcdef", "gfbhd", 3, 2}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        // Test names may hold only letters, digits and underscores, so "remove runs" becomes
        // "remove_runs". The cast is needed because isalnum() is undefined for negative values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(SceneObjectListDestroyTest, ObjectTheGameDestroysLeavesEveryList) {
  engine::Scene scene;
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  engine::GameObject& holder = scene.CreateObject("holder");
  engine::GameObject& target = holder.CreateChild("target");
  SceneObject* wrapped = bridge.Wrap(&target);
  // A list other than its parent's children (a scroll view's content list, say).
  SceneObjectList other;
  // The bridge is not told about this list, so the object's removal has to reach it through the
  // object itself.
  other.Assign({wrapped});

  scene.Destroy(target);
  scene.Tick(0.1f);
  bridge.Sync();

  EXPECT_EQ(other.Count(), 0);
}

}  // namespace
}  // namespace tabiji::app
