/*
 * Checks when a button accepts a click and what its listeners may do while the click runs. Click
 * returns whether it was taken and runs the onClick listeners in the order they were added; the
 * button's own state, its objects and the canvas groups above it can all refuse it. The later
 * tests change the listener list, or destroy the button, from inside a listener, and follow the
 * pointer events around a press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {
namespace {

// A panel with a button inside; `clicks` counts the listener's runs.
struct ButtonFixture {
  Scene scene;
  GameObject& panel = scene.CreateObject("panel");
  GameObject& object = panel.CreateChild("okBtn");
  Button& button = object.AddComponent<Button>();
  int clicks = 0;
  ButtonFixture() {
    // Added before any listener of a test, so the click is already counted when those run.
    button.onClick.AddListener([this] { ++clicks; });
  }
};

TEST(ButtonTest, ClickIsIgnoredUnlessTheButtonTakesInput) {
  struct Case {
    const char* name;
    std::function<void(ButtonFixture&)> arrange;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"plain", [](ButtonFixture&) {}, true},
      {"not interactable", [](ButtonFixture& f) { f.button.SetInteractable(false); }, false},
      {"object inactive", [](ButtonFixture& f) { f.object.SetActive(false); }, false},
      {"parent inactive", [](ButtonFixture& f) { f.panel.SetActive(false); }, false},
      {"component disabled", [](ButtonFixture& f) { f.button.SetEnabled(false); }, false},
      {"parent group not interactable",
       [](ButtonFixture& f) { f.panel.AddComponent<CanvasGroup>().SetInteractable(false); }, false},
      {"disabled group has no say",
       [](ButtonFixture& f) {
         auto& g = f.panel.AddComponent<CanvasGroup>();
         g.SetInteractable(false);
         // Switched off, the group's refusal no longer applies, so the click goes through.
         g.SetEnabled(false);
       },
       true},
      {"inner group ignores the outer one",
       [](ButtonFixture& f) {
         f.panel.AddComponent<CanvasGroup>().SetInteractable(false);
         // The inner group cuts the button off from the refusing panel group, so only its own
         // setting, still interactable, counts.
         f.object.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
       },
       true},
      {"transparent group still interactable",
       [](ButtonFixture& f) { f.panel.AddComponent<CanvasGroup>().SetAlpha(0.0f); }, true},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so that one arrangement cannot affect the next.
    ButtonFixture f;
    c.arrange(f);
    EXPECT_EQ(f.button.Click(), c.taken) << c.name;
    EXPECT_EQ(f.clicks, c.taken ? 1 : 0) << c.name;
  }
}

TEST(ButtonTest, ListenersMayRemoveAndAddListenersWhileTheClickRuns) {
  ButtonFixture f;
  std::vector<std::string> calls;
  ListenerId second = 0;
  ListenerId self = 0;
  // The id is captured by reference because it is assigned only after AddListener has returned.
  self = f.button.onClick.AddListener([&] {
    calls.push_back("first");
    // The listener removes itself and then goes on using its captures, so its closure has to
    // survive until the call ends.
    f.button.onClick.RemoveListener(self);
    f.button.onClick.RemoveListener(second);
    f.button.onClick.AddListener([&] { calls.push_back("added"); });
  });
  second = f.button.onClick.AddListener([&] { calls.push_back("second"); });

  f.button.Click();
  // A listener removed during a click is skipped in that same click, and one added during it waits
  // for the next.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  f.button.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  EXPECT_EQ(f.clicks, 2);
  // Already removed, so there is nothing left to remove and the result is false.
  EXPECT_FALSE(f.button.onClick.RemoveListener(second));

  f.button.onClick.RemoveAllListeners();
  f.button.Click();
  EXPECT_EQ(f.clicks, 2);
}

TEST(ButtonTest, AListenerThatDestroysTheButtonStopsTheRest) {
  ButtonFixture f;
  int after = 0;
  f.button.onClick.AddListener([&] {
    f.scene.Destroy(f.panel);
    f.scene.FlushDestroyed();  // the button is freed here, mid-click
  });
  f.button.onClick.AddListener([&] { ++after; });
  // The button no longer exists when this returns, so the checks below read only the fixture, the
  // local counter and the scene.
  f.button.Click();
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(f.scene.Find("panel"), nullptr);
}

TEST(ButtonTest, AListenerTiedToAComponentEndsWithIt) {
  ButtonFixture f;
  GameObject& screen = f.scene.CreateObject("screen");
  Button& owner = screen.AddComponent<Button>();
  int heard = 0;
  f.button.onClick.AddListener(owner, [&] { ++heard; });
  f.button.Click();
  f.scene.Destroy(screen);
  f.scene.FlushDestroyed();
  f.button.Click();
  // Only the listener tied to the destroyed owner is gone; the fixture's own still hears the
  // second click.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(f.clicks, 2);
}

TEST(ButtonTest, PointerEventsFollowThePressForAPressAnimation) {
  ButtonFixture f;
  std::vector<std::string> events;
  f.button.onPointerDown.AddListener([&] { events.push_back("down"); });
  f.button.onPointerExit.AddListener([&] { events.push_back("exit"); });
  f.button.onPointerUp.AddListener([&] { events.push_back("up"); });

  f.button.SetPressed(true);
  EXPECT_TRUE(f.button.Pressed());
  f.button.PointerExit();
  f.button.SetPressed(false);
  f.button.PointerUp();  // no second release without a press
  EXPECT_FALSE(f.button.Pressed());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "up"}));

  f.button.SetPressed(true);
  // Hiding the object ends the press without any release from the pointer.
  f.object.SetActive(false);
  EXPECT_FALSE(f.button.Pressed()) << "a hidden button cannot stay pressed";
}

}  // namespace
}  // namespace engine
