#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// A group object with toggles "a", "b", "c" under it; every toggle event is
// written to the journal as "name:on" or "name:off".
struct GroupFixture {
  Scene scene;
  GameObject& root = scene.CreateObject("group");
  ToggleGroup& group = root.AddComponent<ToggleGroup>();
  Journal journal;

  Toggle& Add(const std::string& name) {
    Toggle& t = root.CreateChild(name).AddComponent<Toggle>();
    t.SetGroup(&group);
    t.onValueChanged.AddListener(
        [this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    return t;
  }
};

TEST(ToggleGroupTest, TurningOneOnTurnsTheOtherOffAndRaisesBothEvents) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  Toggle& b = f.Add("b");
  a.SetIsOn(true);
  f.journal.clear();

  b.SetIsOn(true);
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.IsOn());
  // The one turned off speaks first, so a listener of the new one sees a settled group.
  EXPECT_EQ(f.journal, (Journal{"a:off", "b:on"}));
  EXPECT_EQ(f.group.ActiveToggles(), (std::vector<Toggle*>{&b}));

  f.journal.clear();
  a.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(f.journal.empty());
  EXPECT_FALSE(b.IsOn()) << "silent changes still keep the group exclusive";
}

TEST(ToggleGroupTest, TappingTheOnToggleKeepsItOnUnlessSwitchingOffIsAllowed) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  f.Add("b");
  a.SetIsOn(true);
  f.journal.clear();

  EXPECT_FALSE(a.Tap());
  a.SetIsOn(false);
  EXPECT_TRUE(a.IsOn());
  EXPECT_TRUE(f.journal.empty()) << "nothing changed, so nobody hears of it";

  f.group.SetAllowSwitchOff(true);
  EXPECT_TRUE(a.Tap());
  EXPECT_FALSE(a.IsOn());
  EXPECT_FALSE(f.group.AnyTogglesOn());
  EXPECT_EQ(f.journal, (Journal{"a:off"}));
}

TEST(ToggleGroupTest, SetAllTogglesOffClearsEvenWhereSwitchingOffIsNotAllowed) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  a.SetIsOn(true);
  f.journal.clear();
  f.group.SetAllTogglesOff();
  EXPECT_FALSE(a.IsOn());
  EXPECT_EQ(f.journal, (Journal{"a:off"}));
  // The exception was for that call only.
  a.SetIsOn(true);
  a.SetIsOn(false);
  EXPECT_TRUE(a.IsOn());
}

TEST(ToggleGroupTest, TapIsIgnoredWhenTheToggleTakesNoInput) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  a.SetInteractable(false);
  EXPECT_FALSE(a.Tap());
  a.SetInteractable(true);
  f.root.AddComponent<CanvasGroup>().SetInteractable(false);
  EXPECT_FALSE(a.Tap());
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(f.journal.empty());
}

TEST(ToggleGroupTest, JoiningWhileOnTurnsTheGroupsOtherToggleOff) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  a.SetIsOn(true);
  Toggle& loose = f.root.CreateChild("loose").AddComponent<Toggle>();
  loose.SetIsOn(true);
  loose.SetGroup(&f.group);
  EXPECT_FALSE(a.IsOn());
  EXPECT_EQ(f.group.ActiveToggles(), (std::vector<Toggle*>{&loose}));

  // Leaving first, then switching off, is how a list opens itself to multi-selection.
  loose.SetGroup(nullptr);
  loose.SetIsOn(false);
  EXPECT_FALSE(loose.IsOn());
  EXPECT_EQ(f.group.Toggles(), (std::vector<Toggle*>{&a}));
}

TEST(ToggleGroupTest, ADestroyedToggleLeavesTheGroup) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  Toggle& b = f.Add("b");
  // Built inside an inactive parent, so it never woke up before being destroyed.
  GameObject& hidden = f.root.CreateChild("hidden");
  hidden.SetActive(false);
  Toggle& c = hidden.CreateChild("c").AddComponent<Toggle>();
  c.SetGroup(&f.group);
  a.SetIsOn(true);
  // Destroy hooks that run with the toggle's own already find the group without it.
  std::vector<Toggle*> seenByLaterHook;
  a.GetGameObject().AddComponent<ToggleGroup>().OnDestroyed(
      [&] { seenByLaterHook = f.group.Toggles(); });

  f.scene.Destroy(a.GetGameObject());
  f.scene.Destroy(hidden);
  f.scene.Tick(0.1f);
  EXPECT_EQ(seenByLaterHook, (std::vector<Toggle*>{&b, &c}));
  EXPECT_EQ(f.group.Toggles(), (std::vector<Toggle*>{&b}));
  EXPECT_FALSE(f.group.AnyTogglesOn());
  f.journal.clear();
  b.SetIsOn(true);
  EXPECT_EQ(f.journal, (Journal{"b:on"}));
}

TEST(ToggleGroupTest, ADestroyedGroupReleasesItsToggles) {
  GroupFixture f;
  Toggle& a = f.root.CreateChild("elsewhere").AddComponent<Toggle>();
  GameObject& other = f.scene.CreateObject("other");
  a.SetGroup(&other.AddComponent<ToggleGroup>());
  f.scene.Destroy(other);
  f.scene.FlushDestroyed();
  EXPECT_EQ(a.Group(), nullptr);
  a.SetIsOn(true);
  a.SetIsOn(false);
  EXPECT_FALSE(a.IsOn());
}

TEST(ToggleGroupTest, AListenerMayRebuildTheGroupWhileItIsNotified) {
  GroupFixture f;
  Toggle& a = f.Add("a");
  Toggle& b = f.Add("b");
  Toggle& c = f.Add("c");
  a.SetIsOn(true);
  // Turning a off makes c leave and destroys the group's object with everything.
  a.onValueChanged.AddListener([&](bool on) {
    if (on) return;
    c.SetGroup(nullptr);
    f.scene.Destroy(f.root);
    f.scene.FlushDestroyed();
  });
  b.SetIsOn(true);
  EXPECT_EQ(f.scene.Find("group"), nullptr);
}

}  // namespace
}  // namespace engine
