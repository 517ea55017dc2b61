/*
 * Checks that a dropdown keeps its value inside the option list, with -1 standing for an empty
 * list, and that it notifies only of changes that are not meant to be silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/Dropdown.h"

namespace engine {
namespace {

struct DropdownFixture {
  Scene scene;
  Dropdown& dropdown = scene.CreateObject("dropdown").AddComponent<Dropdown>();
  std::vector<int32_t> changes;
  DropdownFixture() {
    dropdown.onValueChanged.AddListener([this](int32_t v) { changes.push_back(v); });
  }
};

TEST(DropdownTest, ValueStaysWithinTheOptions) {
  DropdownFixture f;
  EXPECT_EQ(f.dropdown.Value(), -1);
  f.dropdown.SetValue(2);
  EXPECT_EQ(f.dropdown.Value(), -1) << "no options, nothing to choose";
  EXPECT_EQ(f.dropdown.CaptionText(), "");

  f.dropdown.SetOptions({"武器", "防具", "装飾"});
  EXPECT_EQ(f.dropdown.Value(), 0);
  for (auto [requested, expected] : {std::pair{5, 2}, {-4, 0}, {1, 1}}) {
    f.dropdown.SetValue(requested);
    EXPECT_EQ(f.dropdown.Value(), expected) << requested;
  }
  EXPECT_EQ(f.dropdown.CaptionText(), "防具");
  // 5 is clamped to 2 and -4 to 0. The attempt on the empty list and the move from -1 to 0 by
  // SetOptions are missing, since neither notifies.
  EXPECT_EQ(f.changes, (std::vector<int32_t>{2, 0, 1}));
}

TEST(DropdownTest, SilentChangesRaiseNothing) {
  DropdownFixture f;
  f.dropdown.SetOptions({"a", "b", "c"});
  f.dropdown.SetValueWithoutNotify(2);
  f.dropdown.SetOptions({"a"});  // shrinking pulls the value back in, silently
  EXPECT_EQ(f.dropdown.Value(), 0);
  f.dropdown.ClearOptions();
  EXPECT_EQ(f.dropdown.Value(), -1);
  EXPECT_TRUE(f.changes.empty());

  f.dropdown.AddOptions({"x", "y"});
  f.dropdown.SetInteractable(false);
  // A pick is refused while the dropdown is not interactable, so it leaves no entry in changes.
  EXPECT_FALSE(f.dropdown.Pick(1));
  f.dropdown.SetInteractable(true);
  EXPECT_TRUE(f.dropdown.Pick(1));
  EXPECT_EQ(f.changes, (std::vector<int32_t>{1}));
}

}  // namespace
}  // namespace engine
