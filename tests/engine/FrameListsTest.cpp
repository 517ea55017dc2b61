#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// The frame loop visits only the components with something to do; these check
// that it still does everything in creation order, as if it walked them all.
class Host : public Component {};

class Ticker : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;

 protected:
  void Update() override { log->push_back(name); }
};

Routine Note(std::vector<std::string>& log, std::string what) {
  co_await WaitUntil{[] { return true; }};
  log.push_back(what);
}

TEST(FrameListsTest, RoutinesStartedMidPassKeepCreationOrder) {
  Scene scene;
  std::vector<std::string> log;
  Host& early = scene.CreateObject("early").AddComponent<Host>();
  Host& middle = scene.CreateObject("middle").AddComponent<Host>();
  Host& late = scene.CreateObject("late").AddComponent<Host>();
  // The middle one's routine starts the others' while the routine pass runs:
  // the later component is stepped in the same pass, the earlier one next frame.
  auto starter = [&]() -> Routine {
    co_await WaitUntil{[] { return true; }};
    log.push_back("middle");
    early.StartRoutine(Note(log, "early"));
    late.StartRoutine(Note(log, "late"));
    // Ready at once: only a second visit in the same pass would run it now.
    co_await WaitUntil{[] { return true; }};
    log.push_back("middle again");
  };
  middle.StartRoutine(starter());
  scene.Tick(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "late"}));
  scene.Tick(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "late", "early", "middle again"}));
}

TEST(FrameListsTest, UpdatesFollowCreationAndResumeAfterReactivation) {
  Scene scene;
  std::vector<std::string> log;
  auto add = [&](const std::string& name) -> GameObject& {
    GameObject& g = scene.CreateObject(name);
    g.AddComponent<Host>();  // no update of its own: passed over
    auto& t = g.AddComponent<Ticker>();
    t.log = &log;
    t.name = name;
    return g;
  };
  add("a");
  GameObject& b = add("b");
  scene.Tick(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  b.SetActive(false);
  add("c");
  scene.Tick(0.01f);
  b.SetActive(true);
  scene.Tick(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "c", "a", "b", "c"}));
}

}  // namespace
}  // namespace engine
