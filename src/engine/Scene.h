#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ChangeList.h"
#include "engine/GameObject.h"
#include "engine/SceneSystem.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

// The one scene of the game: its top-level objects, the frame clock and the frame
// loop. Tick(dt) runs one frame:
//   1. the clock advances by dt (capped at maximumDeltaTime) times the time scale;
//   2. Start for components that have not started yet;
//   3. Update of every active and enabled component, in creation order;
//   4. routines whose waits are over;
// (each of these visits only the components that may have work in it: those
// waiting to start, those whose Update or LateUpdate does something, those with
// routines; so a frame costs what it does, not the size of the scene)
//   5. scene systems (tweens, timer streams), in the order they were created;
//   6. LateUpdate; 7. end-of-frame routines; 8. deferred destroys.
// An exception thrown by game code in any of these is logged and the frame goes
// on, so one failing handler never stops the game.
// Creation hooks (Awake) of objects built inside a batch (scene loading through
// Build, or Instantiate) run only once the whole batch is built, so a hook finds
// its siblings' components in place; outside a batch they run at once.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The most recently created scene that is still alive (the "loaded scene").
  static Scene* Current();

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds objects as one batch: creation hooks run when `build` returns.
  void Build(const std::function<void(Scene&)>& build);
  GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);

  // Deferred to the end of the frame; the object reads as alive until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Runs deferred destroys now (outside a frame, e.g. after building in a test).
  void FlushDestroyed();

  const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return roots_; }
  // A top-level object by name, or an object by path from the top ("QuestCtr/moneyTxt").
  GameObject* Find(std::string_view path) const;

  // The first component of type T on an active object, depth-first in hierarchy order.
  template <class T>
  T* FindFirstActive() const;
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const;

  void Tick(float realDeltaSeconds);
  // Frames of no time until no component waits to start (at most `maxFrames`),
  // so what a front end draws first is the scene as it is once started, not a
  // frame of it whose Starts have still to fill it in. Returns the frames run.
  int Settle(int maxFrames);
  const Time& GetTime() const { return time_; }
  float TimeScale() const { return time_.timeScale; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
  void SetTargetFrameRate(int32_t fps) { time_.targetFrameRate = fps; }
  void SetMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }

  // Hierarchy changes, for a front end that mirrors objects: an object is listed
  // (once, in the order of its latest change) when its name, active flag or list
  // of components changed, or its list of children did (added, removed,
  // reordered). Top-level objects changing places are not listed: compare
  // RootObjects(). Costs the number of objects changed since `serial`.
  uint64_t HierarchySerial() const { return hierarchy_.Serial(); }
  void HierarchyChangedSince(uint64_t serial, std::vector<GameObject*>& out) const;
  // Objects freed so far; a mirror that holds objects weakly sweeps for gone
  // ones only when this moved.
  uint64_t FreedObjectCount() const { return freed_; }

  // A per-scene service, created on first use and ticked every frame.
  template <class T>
  T& System();

 private:
  friend class GameObject;
  friend class Component;

  void Register(const std::shared_ptr<Component>& component);
  // `component` has just been enabled; it starts at the next frame if it has not.
  void QueueStart(Component& component);
  // `component` has started a routine: the routine passes visit it from now on.
  void NoteRoutines(Component& component);
  void StartPass();
  void RoutinePass(bool endOfFrame);
  void Awaken(Component& component);
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  void NotifyActivity(GameObject& object, bool active);
  void ReleaseObject(GameObject& object);
  void DestroyComponentNow(Component& component);
  template <class F>
  void Guard(const char* hook, F&& f);
  static void LogHookFailure(const char* hook, const char* what);

  Time time_;
  // Before the objects, so it outlives them.
  ChangeList<GameObject> hierarchy_;
  uint64_t freed_ = 0;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<Component>> components_;  // creation order
  // The components each frame pass visits, by creation order where it matters.
  using Entry = std::pair<uint64_t, std::weak_ptr<Component>>;  // creation order, component
  std::vector<Entry> toStart_;
  std::vector<Entry> ticking_;  // started, with an Update or LateUpdate that may act
  std::vector<Entry> routineOwners_;
  std::vector<Entry> routineJoiners_;  // started routines during a routine pass
  bool inRoutinePass_ = false;
  uint64_t created_ = 0;
  bool releasedAny_ = false;
  std::vector<std::weak_ptr<GameObject>> destroyingObjects_;
  std::vector<std::weak_ptr<Component>> destroyingComponents_;
  std::vector<std::weak_ptr<Component>> pendingAwake_;
  std::vector<std::weak_ptr<GameObject>> pendingDestroyObjects_;
  std::vector<std::weak_ptr<Component>> pendingDestroyComponents_;
  std::unordered_map<std::type_index, size_t> systemIndex_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  int batchDepth_ = 0;
  bool unloading_ = false;
  Scene* previousCurrent_ = nullptr;
};

template <class T>
T* Scene::FindFirstActive() const {
  for (const auto& root : roots_) {
    if (T* found = root->GetComponentInChildren<T>(false)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindAll(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& root : roots_) {
    for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  }
  return found;
}

template <class F>
void Scene::Guard(const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogHookFailure(hook, e.what());
  } catch (...) {
    LogHookFailure(hook, "unknown error");
  }
}

template <class T>
T& Scene::System() {
  auto key = std::type_index(typeid(T));
  auto it = systemIndex_.find(key);
  if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
  systems_.push_back(std::make_unique<T>());
  systemIndex_[key] = systems_.size() - 1;
  return static_cast<T&>(*systems_.back());
}

}  // namespace engine
