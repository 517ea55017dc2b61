/*
 * Checks toasts and the confirm dialog of NortifyMgr on a small hand-built scene, without the rest
 * of the game. Do puts toasts under a container, where the tests read their text, order, fade and
 * position; Confirm returns the one dialog, whose ok button the test then gives an action. The
 * fixture must wire the template, container and panel before either is called. Time moves just
 * when a test calls Run, so checks sit shortly before and after each moment of change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "ui/ItemIcon.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

// The toast as the scene builds it: a group over the message and an item icon
// whose frame is hidden until a toast carries an item.
engine::Template ToastTemplate() {
  return {"Nortify", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            engine::GameObject& message = root.CreateChild("message");
            message.AddComponent<engine::RectTransform>();
            message.AddComponent<engine::Label>();
            engine::GameObject& iconObj = root.CreateChild("itemIcon");
            ItemIcon& icon = iconObj.AddComponent<ItemIcon>();
            engine::GameObject& bg = iconObj.CreateChild("bg");
            icon.bg = &bg.AddComponent<engine::Image>();
            bg.SetActive(false);
            icon.image = &iconObj.CreateChild("image").AddComponent<engine::Image>();
            icon.equipNameTxt = &iconObj.CreateChild("equipNameTxt").AddComponent<engine::Label>();
          }};
}

struct NortifyFixture {
  // Members initialise in the order they are declared, so the scene has to stay first: the
  // references below are made from it.
  engine::Scene scene;
  engine::GameObject& root = scene.CreateObject("NortifyMgr");
  NortifyMgr& nortify = root.AddComponent<NortifyMgr>();
  engine::GameObject& container = scene.CreateObject("nortifyParent");
  engine::GameObject& panel = scene.CreateObject("confirmPanel");
  Confirm& confirm = panel.AddComponent<Confirm>();
  // Listeners append here, which shows both which actions ran and in what order.
  std::vector<std::string> ran;

  NortifyFixture() {
    nortify.nortifyPrefab = ToastTemplate();
    nortify.parent = &container;
    nortify.confirmPanel = &panel;
    confirm.desc = &panel.CreateChild("desc").AddComponent<engine::Label>();
    confirm.ok = &panel.CreateChild("ok").AddComponent<engine::Button>();
    // Hidden at the start, so a panel seen open later was opened by Confirm.
    panel.SetActive(false);
  }

  void Run(float seconds, float dt = 0.05f) {
    // Adding 0.05f repeatedly drifts a little, and the 1e-4 margin keeps that drift from adding a
    // tick: Run(0.15f) steps at 0, 0.05 and 0.1, then stops, which makes three ticks.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& toast : container.Children()) {
      texts.push_back(toast->Find("message")->GetComponent<engine::Label>()->Text());
    }
    return texts;
  }
  // Index 0 is the newest toast, since each new one goes in front.
  engine::GameObject& Toast(int i) const { return container.GetChild(i); }
};

TEST(NortifyMgrTest, ToastsStackNewestFirstAndEachLivesItsOwnThreePointThreeSeconds) {
  NortifyFixture f;
  f.nortify.Do("一つ目");
  f.nortify.Do("二つ目");
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"二つ目", "一つ目"}));
  f.Run(1.0f);
  f.nortify.Do("三つ目");
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"三つ目", "二つ目", "一つ目"}));
  f.Run(2.25f);  // 3.25 s after the first two
  EXPECT_EQ(f.container.ChildCount(), 3);
  // The first two are now 3.35 s old and gone, while the third, started a second later, is at 2.35
  // s.
  f.Run(0.1f);
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"三つ目"}));
  f.Run(0.9f);  // 3.25 s after the third
  EXPECT_EQ(f.container.ChildCount(), 1);
  f.Run(0.1f);
  EXPECT_EQ(f.container.ChildCount(), 0);
}

TEST(NortifyMgrTest, AToastFadesAndSlidesInThenOut) {
  NortifyFixture f;
  f.nortify.Do("入手");
  engine::GameObject& toast = f.Toast(0);
  // These references point into the toast, so they may be used just while it lives; the test ends
  // at 2.85 s, before its removal at about 3.3 s.
  auto& group = *toast.GetComponent<engine::CanvasGroup>();
  auto& rect = *toast.Find("message")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(group.Alpha(), 0.0f);
  f.Run(0.15f);
  EXPECT_GT(group.Alpha(), 0.5f);  // ease-out: more than half way at half time
  EXPECT_LT(group.Alpha(), 1.0f);
  // At 0.35 s the entrance is over: full opacity, and the message moved 10 units along x.
  f.Run(0.2f);
  EXPECT_EQ(group.Alpha(), 1.0f);
  EXPECT_NEAR(rect.LocalPosition().x, 10.0f, 1e-4f);
  f.Run(1.9f);  // 2.25 s: still held
  EXPECT_EQ(group.Alpha(), 1.0f);
  EXPECT_NEAR(rect.LocalPosition().x, 10.0f, 1e-4f);
  f.Run(0.4f);  // 2.65 s: back in place, still fading
  EXPECT_NEAR(rect.LocalPosition().x, 0.0f, 1e-4f);
  EXPECT_GT(group.Alpha(), 0.0f);
  f.Run(0.2f);  // 2.85 s
  EXPECT_EQ(group.Alpha(), 0.0f);
  // A fully faded toast is still a child of the container; fading out and being removed are
  // separate steps.
  EXPECT_EQ(f.container.ChildCount(), 1);
}

TEST(NortifyMgrTest, AToastShowsTheItemOnlyWhenItCarriesOne) {
  NortifyFixture f;
  EquipBase sword;
  sword.name = "銅の剣";
  sword.category = Item::Category::sword;
  f.nortify.Do("入手しました", std::make_shared<Equip>(&sword));
  f.nortify.Do("売却できません");
  // The toast with the item was made first, so the later one pushed it to index 1.
  ItemIcon* withItem = f.Toast(1).GetComponentInChildren<ItemIcon>(true);
  ItemIcon* without = f.Toast(0).GetComponentInChildren<ItemIcon>(true);
  EXPECT_TRUE(withItem->bg->GetGameObject().ActiveSelf());
  EXPECT_EQ(withItem->equipNameTxt->Text(), "銅の剣");
  EXPECT_EQ(withItem->image->GetSprite(), (engine::SpriteRef{"equips", 0}));
  // A toast without an item keeps the frame hidden as the template built it, and its icon holds
  // neither item nor name.
  EXPECT_FALSE(without->bg->GetGameObject().ActiveSelf());
  EXPECT_EQ(without->item, nullptr);
  EXPECT_EQ(without->equipNameTxt->Text(), "");
}

TEST(NortifyMgrTest, OkRunsOnlyTheLatestActionAfterHidingThePanel) {
  NortifyFixture f;
  // Both questions share one ok button, so the second Confirm has to drop this listener; otherwise
  // the click below would also record "first".
  f.nortify.Confirm("一つ目?")->ok->onClick.AddListener([&f] { f.ran.push_back("first"); });
  engine::Ref<Confirm> view = f.nortify.Confirm("二つ目?");
  ASSERT_EQ(view.Get(), &f.confirm);
  // The text recorded depends on the panel at the moment the action runs, so a plain "second"
  // proves that the panel was hidden before the action and not after it.
  view->ok->onClick.AddListener(
      [&f] { f.ran.push_back(f.panel.ActiveSelf() ? "second, panel open" : "second"); });
  EXPECT_TRUE(f.panel.ActiveSelf());
  EXPECT_EQ(f.confirm.desc->Text(), "二つ目?");

  EXPECT_TRUE(f.confirm.ok->Click());
  EXPECT_EQ(f.ran, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(f.panel.ActiveSelf());
}

TEST(NortifyMgrTest, CancelHidesThePanelAndRunsNothing) {
  NortifyFixture f;
  f.nortify.Confirm("破棄数:3")->ok->onClick.AddListener([&f] { f.ran.push_back("discard"); });
  f.confirm.TapCancel();
  EXPECT_FALSE(f.panel.ActiveSelf());
  EXPECT_TRUE(f.ran.empty());
  // The next question binds afresh: the cancelled action never comes back.
  f.nortify.Confirm("転生しますか?")->ok->onClick.AddListener([&f] { f.ran.push_back("rebirth"); });
  f.confirm.ok->Click();
  // Had cancel left its listener bound until this click, "discard" would stand here as well.
  EXPECT_EQ(f.ran, (std::vector<std::string>{"rebirth"}));
}

TEST(NortifyMgrTest, WithoutADialogConfirmLogsAndGivesAnEmptyHandle) {
  NortifyFixture f;
  f.nortify.confirmPanel = nullptr;
  engine::LogCapture capture;
  // Without a panel the call returns a handle that is not alive, so a caller has to test it before
  // reaching for the ok button.
  EXPECT_FALSE(f.nortify.Confirm("?").Alive());
  EXPECT_TRUE(capture.Contains("no confirm dialog"));
}

}  // namespace
}  // namespace tabiji
