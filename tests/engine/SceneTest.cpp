/*
 * Checks the life of objects and components in a scene: the order of their hooks, activation,
 * batch building, destruction, hierarchy and time. Most tests attach probes that write each hook
 * into a journal, tick the scene, and compare the journal with the expected order. Adding a
 * component to an active object wakes and enables it at once, while its Start waits for a frame.
 * Destruction takes effect at the end of a frame, so handles stay alive until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Records every hook it receives into a shared journal.
class Probe : public Component {
 public:
  // The journal is held by reference and must outlive the probe. The tests therefore declare it
  // before the scene, which makes it the later of the two to be destroyed.
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(tag) {}
  int updates = 0;

 protected:
  void Awake() override { journal_.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal_.push_back(tag_ + ".Start"); }
  void Update() override {
    ++updates;
    journal_.push_back(tag_ + ".Update");
  }
  void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& journal_;
  std::string tag_;
};

// Tells whether a probe was already on the object at the time of Awake. Added before the probe, it
// finds one only if waking was put off until both were there.
class Sibling : public Component {
 public:
  bool sawProbe = false;

 protected:
  void Awake() override { sawProbe = GetComponent<Probe>() != nullptr; }
};

using Journal = std::vector<std::string>;

TEST(SceneTest, LifecycleRunsInOrder) {
  Journal j;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<Probe>(j, "p");
  EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
  scene.Tick(0.1f);
  scene.Tick(0.1f);
  EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
  j.clear();
  o.SetActive(false);
  scene.Tick(0.1f);
  o.SetActive(true);
  // Destroying runs no hook by itself: the probe gets one more Update in the next tick, and only
  // then OnDisable and OnDestroy. Start is not repeated after the reactivation.
  scene.Destroy(o);
  EXPECT_EQ(j, (Journal{"p.OnDisable", "p.OnEnable"}));
  scene.Tick(0.1f);
  EXPECT_EQ(j, (Journal{"p.OnDisable", "p.OnEnable", "p.Update", "p.OnDisable", "p.OnDestroy"}));
}

// Frames visit only components with work to do, yet hooks still run in
// creation order: here three probes start in three different frames (one
// enabled late, one on an object shown late), among components without hooks.
TEST(SceneTest, HooksKeepCreationOrderWhateverFrameEachStartedIn) {
  Journal j;
  Scene scene;
  for (int i = 0; i < 50; ++i) scene.CreateObject("idle").AddComponent<Sibling>();
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  b.SetActive(false);
  GameObject& c = scene.CreateObject("c");
  a.AddComponent<Probe>(j, "a");
  b.AddComponent<Probe>(j, "b");
  Probe& late = c.AddComponent<Probe>(j, "c");
  late.SetEnabled(false);
  // Only "a" starts in this frame; "c" starts in the second and "b" in the third. The journal is
  // cleared before the fourth, so the result shows plain updates in creation order, not in
  // starting order.
  scene.Tick(0.1f);
  late.SetEnabled(true);
  scene.Tick(0.1f);
  b.SetActive(true);
  scene.Tick(0.1f);
  j.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST(SceneTest, BatchDefersCreationHooksUntilTheSubtreeIsBuilt) {
  Journal j;
  Scene scene;
  Sibling* sibling = nullptr;
  // Awake is held back until this function returns, so the sibling sees the probe added after it.
  scene.Build([&](Scene& s) {
    GameObject& o = s.CreateObject("o");
    sibling = &o.AddComponent<Sibling>();
    o.AddComponent<Probe>(j, "p");
  });
  EXPECT_TRUE(sibling->sawProbe);

  Template tmpl{"icon", [&](GameObject& root) {
                  root.AddComponent<Sibling>();
                  root.CreateChild("frame");
                  root.AddComponent<Probe>(j, "p");
                }};
  GameObject& a = scene.Instantiate(tmpl, scene.Find("o"));
  EXPECT_TRUE(a.GetComponent<Sibling>()->sawProbe);
  // The new object takes the template's name and hangs under the given parent.
  EXPECT_EQ(a.Path(), "o/icon");
  EXPECT_NE(scene.Find("o/icon/frame"), nullptr);
}

// Its Start shows an object kept hidden until then, whose Probe starts a frame later.
class Revealer : public Component {
 public:
  explicit Revealer(GameObject& hidden) : hidden_(hidden) {}

 protected:
  // Activating the object wakes and enables its probe right here, in the middle of the frame's
  // Start hooks.
  void Start() override { hidden_.SetActive(true); }

 private:
  GameObject& hidden_;
};

// A scene whose first object's Start shows the hidden "later".
struct RevealingScene {
  RevealingScene() {
    GameObject& later = scene.CreateObject("later");
    // Hidden before the probe is added, so building the scene leaves the journal empty.
    later.SetActive(false);
    later.AddComponent<Probe>(j, "later");
    scene.CreateObject("first").AddComponent<Revealer>(later);
  }
  Journal j;
  Scene scene;
};

TEST(SceneTest, SettlingRunsTimelessFramesUntilNothingWaitsToStart) {
  RevealingScene revealing;
  Scene& scene = revealing.scene;
  Journal& j = revealing.j;

  // Frame one runs the Revealer's Start, which wakes "later"; frame two runs the Start and Update
  // of "later". Nothing waits after that, so only 2 of the 5 allowed frames are used.
  EXPECT_EQ(scene.Settle(5), 2) << "one frame for the Revealer, one for what it showed";
  EXPECT_EQ(j, (Journal{"later.Awake", "later.OnEnable", "later.Start", "later.Update"}));
  EXPECT_EQ(scene.GetTime().time, 0.0f);
  EXPECT_EQ(scene.Settle(5), 1) << "a settled scene still runs the frame asked for";
}

TEST(SceneTest, SettlingStopsAtItsLimit) {
  RevealingScene revealing;
  EXPECT_EQ(revealing.scene.Settle(1), 1);
  // The one frame allowed ends with the probe awake but its Start still pending.
  EXPECT_EQ(revealing.j, (Journal{"later.Awake", "later.OnEnable"}));
}

TEST(SceneTest, InactiveObjectsWakeOnFirstActivation) {
  Journal j;
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  // The child is never switched off itself; it counts as inactive through its parent, which holds
  // back even Awake and hides it from the search for active components.
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("child");
  child.AddComponent<Probe>(j, "c");
  scene.Tick(0.1f);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(scene.FindFirstActive<Probe>(), nullptr);
  parent.SetActive(true);
  scene.Tick(0.1f);
  EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
  EXPECT_EQ(scene.FindFirstActive<Probe>(), child.GetComponent<Probe>());
}

TEST(SceneTest, DestroyIsDeferredAndHandlesGoDead) {
  Journal j;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  GameObject& child = o.CreateChild("child");
  Ref<Probe> probe = &child.AddComponent<Probe>(j, "p");
  Ref<GameObject> childRef = &child;
  // Destroying the parent takes the child and its components along, which is why the handles to
  // them go dead too.
  scene.Destroy(o);
  EXPECT_TRUE(probe.Alive());  // until the end of the frame
  scene.Tick(0.1f);
  EXPECT_FALSE(probe.Alive());
  EXPECT_FALSE(childRef.Alive());
  EXPECT_EQ(probe.Get(), nullptr);
  // Get answers null for a dead handle, whereas access through the arrow throws.
  EXPECT_THROW(probe->updates, MissingReferenceError);
  EXPECT_EQ(scene.Find("o"), nullptr);
}

TEST(SceneTest, SiblingOrderAndReparenting) {
  Scene scene;
  GameObject& list = scene.CreateObject("list");
  GameObject& a = list.CreateChild("a");
  GameObject& b = list.CreateChild("b");
  GameObject& c = list.CreateChild("c");
  c.SetAsFirstSibling();
  EXPECT_EQ(list.GetChild(0).Name(), "c");
  // The order is now c, a, b, so "b" has index 2.
  EXPECT_EQ(b.SiblingIndex(), 2);
  GameObject& other = scene.CreateObject("other");
  a.SetParent(&other);
  EXPECT_EQ(list.ChildCount(), 2);
  EXPECT_EQ(a.Path(), "other/a");
  // "a" is already a child of "other", so this would make each the ancestor of the other; "other"
  // stays at the root.
  other.SetParent(&a);  // a cycle is refused
  EXPECT_EQ(other.Parent(), nullptr);
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  Journal j;
  Scene scene;
  // Created first, so its exception is thrown before the probe's turn in the same frame.
  scene.CreateObject("bad").AddComponent<Thrower>();
  Probe& p = scene.CreateObject("good").AddComponent<Probe>(j, "p");
  scene.Tick(0.1f);
  EXPECT_EQ(p.updates, 1);
  EXPECT_TRUE(capture.Contains("Update failed: boom"));
}

TEST(SceneTest, TimeScalesAndCapsTheFrame) {
  Scene scene;
  scene.SetTimeScale(3.0f);
  scene.Tick(0.1f);
  EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, 0.3f);
  scene.SetTimeScale(0.0f);
  scene.Tick(0.1f);
  EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, 0.0f);
  // Unscaled time adds up both ticks, 0.1 + 0.1, although the second ran at scale 0.
  EXPECT_NEAR(scene.GetTime().unscaledTime, 0.2, 1e-6);
  scene.SetTimeScale(1.0f);
  scene.Tick(5.0f);
  // The 5 s tick is cut to the scene's maximum step, so one long stall cannot make game time jump.
  EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, scene.GetTime().maximumDeltaTime);
  // The frame at scale 0 counts as well.
  EXPECT_EQ(scene.GetTime().frameCount, 3);
}

}  // namespace
}  // namespace engine
