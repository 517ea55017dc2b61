/*
 * Checks how widget changes are counted and found again. A setter that really alters a widget
 * raises that widget's version and enters it in the scene's change journal under a growing serial.
 * A reader remembers the journal's serial and later asks which widgets changed after it; the
 * answer names each widget once, ordered by its latest change. A widget outside a scene still
 * counts versions but has no serial.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetChanges.h"

namespace engine {
namespace {

std::vector<Widget*> ChangedSince(Scene& scene, uint64_t serial) {
  return scene.System<WidgetChanges>().ChangedSince(serial);
}

TEST(WidgetChangesTest, VersionMovesOnlyOnRealChange) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> same;
    std::function<void(GameObject&)> differ;
  };
  // Each setter is tried with the value the widget already holds (for the clamped
  // ones, a value that clamps to it), then twice with a new one.
  const std::vector<Case> cases = {
      {"label text", [](GameObject& o) { o.AddComponent<Label>().SetText(""); },
       [](GameObject& o) { o.GetComponent<Label>()->SetText("鉄鉱石を入手"); }},
      {"label colour", [](GameObject& o) { o.AddComponent<Label>().SetColor(Color::White()); },
       [](GameObject& o) { o.GetComponent<Label>()->SetColor(Color::Black()); }},
      {"image fill above one", [](GameObject& o) { o.AddComponent<Image>().SetFillAmount(1.5f); },
       [](GameObject& o) { o.GetComponent<Image>()->SetFillAmount(0.5f); }},
      {"image sprite", [](GameObject& o) { o.AddComponent<Image>().SetSprite({}); },
       [](GameObject& o) {
         o.GetComponent<Image>()->SetSprite({"enemies", 3});
       }},
      {"group alpha", [](GameObject& o) { o.AddComponent<CanvasGroup>().SetAlpha(3.0f); },
       [](GameObject& o) { o.GetComponent<CanvasGroup>()->SetAlpha(-2.0f); }},
      {"scale", [](GameObject& o) { o.AddComponent<RectTransform>().SetLocalScale(Vec3::One()); },
       [](GameObject& o) {
         o.GetComponent<RectTransform>()->SetLocalScale({2, 2, 2});
       }},
      {"enabled", [](GameObject& o) { o.AddComponent<Image>().SetEnabled(true); },
       [](GameObject& o) { o.GetComponent<Image>()->SetEnabled(false); }},
  };
  // The order matters: same adds the component that differ then fetches, so differ must not run
  // first.
  for (const Case& c : cases) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    c.same(o);
    Widget* w = o.GetComponent<Widget>();
    // Still 0 after a clamped setter too: a fill of 1.5 becomes 1, which the image already holds.
    EXPECT_EQ(w->Version(), 0u) << c.name;
    EXPECT_TRUE(ChangedSince(scene, 0).empty()) << c.name;
    c.differ(o);
    EXPECT_EQ(w->Version(), 1u) << c.name;
    c.differ(o);
    EXPECT_EQ(w->Version(), 1u) << c.name << " (again)";
  }
}

TEST(WidgetChangesTest, JournalListsExactlyTheWidgetsChangedSinceASerial) {
  Scene scene;
  Label& money = scene.CreateObject("moneyTxt").AddComponent<Label>();
  Label& stone = scene.CreateObject("stoneTxt").AddComponent<Label>();
  Image& bar = scene.CreateObject("hpBar").AddComponent<Image>();
  Image& untouched = scene.CreateObject("bg").AddComponent<Image>();

  money.SetText("100<sprite=0>");
  stone.SetText("5<sprite=1>");
  WidgetChanges& journal = scene.System<WidgetChanges>();
  // Taken after the first two texts are set, so those two changes lie before the serial and must
  // not be listed on their own account.
  uint64_t seen = journal.Serial();

  bar.SetFillAmount(0.5f);
  money.SetText("90<sprite=0>");
  bar.SetFillAmount(0.25f);       // listed once, at its latest change
  stone.SetText("5<sprite=1>");   // no change
  untouched.SetFillAmount(1.0f);  // no change
  // The bar changed first, but its second change came after the money text, so it is listed last.
  // Ordering by first change would swap the two.
  EXPECT_EQ(journal.ChangedSince(seen), (std::vector<Widget*>{&money, &bar}));

  seen = journal.Serial();
  EXPECT_TRUE(journal.ChangedSince(seen).empty());

  bar.SetColor(Color::Black());
  scene.Destroy(bar.GetGameObject());
  scene.FlushDestroyed();
  EXPECT_TRUE(journal.ChangedSince(seen).empty()) << "a destroyed widget is not listed";
  // Asked from 0, the stone text comes first because its only change is older than the money's
  // latest one. The repeated stone text did not move it back in the list.
  EXPECT_EQ(journal.ChangedSince(0), (std::vector<Widget*>{&stone, &money}));
}

TEST(WidgetChangesTest, JournalAnswersStayRightAcrossManyChanges) {
  // Far more changes than the journal keeps before it drops superseded entries.
  Scene scene;
  std::vector<RectTransform*> rects;
  for (int i = 0; i < 10; ++i) {
    rects.push_back(&scene.CreateObject("r" + std::to_string(i)).AddComponent<RectTransform>());
  }
  WidgetChanges& journal = scene.System<WidgetChanges>();
  uint64_t before = 0;
  // This makes 300 * 10 + 200 * 9 = 4800 changes for only ten widgets, so nearly all entries are
  // superseded.
  for (int frame = 1; frame <= 500; ++frame) {
    // Read before anything moves in frame 400, when r9 has already been still for 99 frames, so r9
    // must be absent from the answer.
    if (frame == 400) before = journal.Serial();
    for (int i = 0; i < 10; ++i) {
      // r9 stops moving at frame 300; the others move every frame.
      if (i == 9 && frame > 300) continue;
      rects[i]->SetLocalPosition({static_cast<float>(frame), 0, 0});
    }
  }
  // r0 to r8, in the order in which the last frame moved them.
  std::vector<Widget*> expected(rects.begin(), rects.begin() + 9);
  EXPECT_EQ(journal.ChangedSince(before), expected);
  EXPECT_EQ(journal.ChangedSince(0).size(), 10u);
  // The last change of r9 is from frame 300 and the others' are from frame 500, so r9 is the
  // oldest entry. It must survive the dropping of superseded entries.
  EXPECT_EQ(journal.ChangedSince(0).front(), rects[9]);
}

TEST(WidgetChangesTest, StandaloneWidgetCountsWithoutAScene) {
  Label label;
  label.SetText("Wave 1");
  label.SetText("Wave 1");
  EXPECT_EQ(label.Version(), 1u);
  // Serials come from a scene's journal, so without a scene this stays 0 although the version
  // moved.
  EXPECT_EQ(label.LastChangeSerial(), 0u);
}

}  // namespace
}  // namespace engine
