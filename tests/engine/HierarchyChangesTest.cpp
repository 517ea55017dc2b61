/*
 * Checks the record a scene keeps of hierarchy changes. A test reads the current serial, changes
 * objects, then asks which objects changed after that serial; the answer fills a vector supplied
 * by the caller. The first test takes one kind of change at a time, the second looks at order,
 * repetition and freed objects. Calls that leave the state as it was must list nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

// Each kind of hierarchy change lists exactly the object whose own state or
// list of children moved, and nothing else.
TEST(HierarchyChangesTest, EachChangeListsTheObjectItTouched) {
  Scene scene;
  GameObject& panel = scene.CreateObject("panel");
  GameObject& list = panel.CreateChild("list");
  GameObject& a = list.CreateChild("a");
  GameObject& b = list.CreateChild("b");
  GameObject& other = scene.CreateObject("other");
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<GameObject*> listed;
  };
  // The cases share one scene and build on each other, so their order matters: "same name" changes
  // nothing because "rename" has already made it "a2".
  const std::vector<Case> cases = {
      {"rename", [&] { a.SetName("a2"); }, {&a}},
      {"same name", [&] { a.SetName("a2"); }, {}},
      {"hide", [&] { panel.SetActive(false); }, {&panel}},
      {"already hidden", [&] { panel.SetActive(false); }, {}},
      {"component", [&] { b.AddComponent<Label>(); }, {&b}},
      {"child made", [&] { list.CreateChild("c"); }, {&list}},
      {"reorder", [&] { b.SetAsFirstSibling(); }, {&list}},
      {"reparent", [&] { a.SetParent(&other); }, {&list, &other}},
      {"child destroyed",
       [&] {
         // Destroying only marks the object, so the flush is needed for the parent's child list to
         // change within this case.
         scene.Destroy(b);
         scene.FlushDestroyed();
       },
       {&list}},
  };
  std::vector<GameObject*> changed;
  for (const Case& c : cases) {
    // Read just before the change, so that neither building the scene nor earlier cases show up in
    // the result.
    uint64_t seen = scene.HierarchySerial();
    c.change();
    scene.HierarchyChangedSince(seen, changed);
    EXPECT_EQ(changed, c.listed) << c.what;
  }
}

// An object changed many times is listed once, at its latest change; older
// serials see everything changed since, however many changes came between.
TEST(HierarchyChangesTest, ListedOnceInOrderOfLatestChange) {
  Scene scene;
  GameObject& x = scene.CreateObject("x");
  GameObject& y = scene.CreateObject("y");
  uint64_t start = scene.HierarchySerial();
  // The first pass sets an active object active, which is no change; the other 4999 each flip the
  // state.
  for (int i = 0; i < 5000; ++i) x.SetActive(i % 2 == 0);
  y.SetName("y2");
  uint64_t middle = scene.HierarchySerial();
  x.SetName("x2");
  std::vector<GameObject*> changed;
  scene.HierarchyChangedSince(start, changed);
  EXPECT_EQ(changed, (std::vector<GameObject*>{&y, &x}));
  // The vector still holds two objects here, so this also shows that a query replaces the old
  // contents.
  scene.HierarchyChangedSince(middle, changed);
  EXPECT_EQ(changed, (std::vector<GameObject*>{&x}));
  const uint64_t freed = scene.FreedObjectCount();
  scene.Destroy(x);
  scene.FlushDestroyed();
  EXPECT_EQ(scene.FreedObjectCount(), freed + 1);
  scene.HierarchyChangedSince(start, changed);
  EXPECT_EQ(changed, (std::vector<GameObject*>{&y})) << "a freed object leaves the list";
}

}  // namespace
}  // namespace engine
