/*
 * Checks that a toggle's state, followed as a stream, starts with the current value and repeats
 * each raised change until its subscription ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/reactive/Observables.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

TEST(ToggleValueTest, DeliversTheCurrentStateThenEveryRaisedChangeUntilDisposed) {
  Scene scene;
  Toggle& tab = scene.CreateObject("tab").AddComponent<Toggle>();
  tab.SetIsOn(true);
  std::vector<bool> seen;
  Disposable sub = Observables::ToggleValue(tab).Subscribe([&](bool on) { seen.push_back(on); });
  tab.SetIsOn(false);
  // Sets the state silently, so the next SetIsOn(false) is a real change and raises again, which
  // is why seen has false twice in a row.
  tab.SetIsOnWithoutNotify(true);
  tab.SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
  sub.Dispose();
  EXPECT_FALSE(tab.onValueChanged.HasListeners());
  tab.SetIsOn(true);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(ToggleValueTest, SubscriptionMayEndInsideItsOwnCallbackOrAfterTheToggleIsGone) {
  Scene scene;
  GameObject& entry = scene.CreateObject("entry");
  Toggle& toggle = entry.AddComponent<Toggle>();
  int calls = 0;
  Disposable sub;
  // Skip(1) drops the state sent during Subscribe, when sub is not yet assigned and disposing it
  // would end nothing.
  sub = Observables::ToggleValue(toggle).Skip(1).Subscribe([&](bool) {
    ++calls;
    sub.Dispose();
  });
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_EQ(calls, 1);

  Disposable late = Observables::ToggleValue(toggle).Subscribe([](bool) {});
  scene.Destroy(entry);
  scene.FlushDestroyed();
  late.Dispose();
}

}  // namespace
}  // namespace engine
