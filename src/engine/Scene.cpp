/*
 * Takes components through waking, enabling, starting, ticking and destruction. Register passes a
 * new component to Awaken, at once or through the batch queue; enabling queues it for StartPass,
 * which puts those with update work on the list Tick walks. The awoken, enabledNotified and
 * started flags change before their hook is called, so a hook that leads back here does not run
 * twice. Destroys are queued and carried out by FlushDestroyed, and the work lists hold weak
 * pointers, so entries whose component is gone are skipped.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {

Scene*& CurrentScene() {
  static Scene* current = nullptr;
  return current;
}

bool ByCreation(const std::pair<uint64_t, std::weak_ptr<Component>>& a,
                const std::pair<uint64_t, std::weak_ptr<Component>>& b) {
  return a.first < b.first;
}

// The caller fixes the count, so items added by f are not visited. Indexing survives a
// reallocation, and the lock keeps the item alive during f.
template <class T>
void ForEachLive(std::vector<std::weak_ptr<T>>& list, size_t count, const auto& f) {
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    if (auto item = list[i].lock()) f(*item);
  }
}

}  // namespace

Scene::Scene() : previousCurrent_(CurrentScene()) {
  CurrentScene() = this;
}

// Every OnDisable runs before the first OnDestroy, so disabling hooks still find the other
// components intact. Systems go last, after the hooks that may use them.
Scene::~Scene() {
  unloading_ = true;
  size_t n = components_.size();
  ForEachLive(components_, n, [&](Component& c) {
    if (c.enabledNotified_) {
      c.enabledNotified_ = false;
      Guard("OnDisable", [&] { c.OnDisable(); });
    }
  });
  ForEachLive(components_, n, [&](Component& c) { DestroyComponentNow(c); });
  roots_.clear();
  systems_.clear();
  if (CurrentScene() == this) CurrentScene() = previousCurrent_;
}

Scene* Scene::Current() {
  return CurrentScene();
}

void Scene::LogHookFailure(const char* hook, const char* what) {
  Log::Error("engine", std::string(hook) + " failed: " + what);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  object->parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(object);
    parent->NoteChange();
  } else {
    roots_.push_back(object);
  }
  return *object;
}

void Scene::Build(const std::function<void(Scene&)>& build) {
  BeginBatch();
  try {
    build(*this);
  } catch (...) {
    // A failed build must still close its batch, or later components would never wake. What was
    // built so far stays in the scene and is woken before the exception goes on.
    EndBatch();
    throw;
  }
  EndBatch();
}

GameObject& Scene::Instantiate(const Template& tmpl, GameObject* parent) {
  BeginBatch();
  GameObject& root = CreateObject(tmpl.name, parent);
  try {
    if (tmpl.build) tmpl.build(root);
  } catch (...) {
    EndBatch();
    throw;
  }
  EndBatch();
  return root;
}

void Scene::Register(const std::shared_ptr<Component>& component) {
  component->creation_ = ++created_;
  components_.push_back(component);
  if (!component->owner_->ActiveInHierarchy()) return;  // woken on first activation
  if (batchDepth_ > 0) {
    pendingAwake_.push_back(component);
  } else {
    Awaken(*component);
  }
}

// Only the outermost batch wakes anything: an inner one takes the depth from 2 to 1 and returns. A
// hook that opens its own batch comes back here at depth 0, runs the queue from the start with
// awoken components skipped, and clears it, which also ends the outer loop.
void Scene::EndBatch() {
  if (--batchDepth_ > 0) return;
  // Hooks may build more objects; those join the queue and wake in turn.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    if (auto c = pendingAwake_[i].lock()) Awaken(*c);
  }
  pendingAwake_.clear();
}

void Scene::Awaken(Component& c) {
  if (c.awoken_ || c.destroyed_ || !c.owner_->ActiveInHierarchy()) return;
  c.awoken_ = true;
  Guard("Awake", [&] { c.Awake(); });
  // Everything is tested again because Awake itself may have disabled, destroyed or deactivated
  // the component.
  if (c.enabled_ && !c.enabledNotified_ && !c.destroyed_ && !c.owner_->destroyPending_ &&
      c.owner_->ActiveInHierarchy()) {
    c.enabledNotified_ = true;
    QueueStart(c);
    Guard("OnEnable", [&] { c.OnEnable(); });
  }
}

void Scene::NotifyActivity(GameObject& object, bool active) {
  if (active) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      auto c = object.components_[i];
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        if (batchDepth_ > 0) {
          pendingAwake_.push_back(c);
        } else {
          Awaken(*c);
        }
      } else if (c->enabled_ && !c->enabledNotified_) {
        c->enabledNotified_ = true;
        QueueStart(*c);
        Guard("OnEnable", [&] { c->OnEnable(); });
      }
    }
  } else {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      auto c = object.components_[i];
      if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        Guard("OnDisable", [&] { c->OnDisable(); });
      }
      // Deactivation ends routines for good, even on a disabled component; activating again does
      // not resume them.
      c->routines_.StopAll();
    }
  }
  // Works on a copy, since hooks may change the child list. A child that is switched off itself
  // was inactive before and stays so, and its subtree is left out.
  auto children = object.children_;
  for (auto& child : children) {
    if (child->activeSelf_) NotifyActivity(*child, active);
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroyObjects_.push_back(object.weak_from_this());
}

// Repeated requests are queued again; FlushDestroyed skips the later ones through destroyed_.
void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  pendingDestroyComponents_.push_back(component.weak_from_this());
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    Guard("OnDisable", [&] { c.OnDisable(); });
  }
  c.routines_.StopAll();
  // A component that never woke gets no OnDestroy, but its onDestroyed_ actions still run.
  if (c.awoken_) Guard("OnDestroy", [&] { c.OnDestroy(); });
  c.destroyed_ = true;
  auto actions = std::move(c.onDestroyed_);
  c.onDestroyed_.clear();
  for (auto& action : actions) Guard("OnDestroyed", action);
}

void Scene::ReleaseObject(GameObject& object) {
  // Collects the subtree level by level, parents first: a root with children A and B, and C under
  // A, gives root, A, B, C and adds 4 to freed_.
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
  }
  freed_ += subtree.size();
  for (GameObject* o : subtree) {
    o->destroyPending_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      auto c = o->components_[i];
      DestroyComponentNow(*c);
    }
  }
  auto self = object.shared_from_this();  // keep alive until unlinked
  auto& list = object.SiblingList();
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  if (object.parent_ != nullptr) object.parent_->NoteChange();
}

void Scene::HierarchyChangedSince(uint64_t serial, std::vector<GameObject*>& out) const {
  hierarchy_.ChangedSince(serial, out, [](const GameObject&) { return true; });
}

// Hooks may ask for more destroys, so this repeats until both queues are empty. The swap lets
// those requests go to the pending list while the other is being walked.
void Scene::FlushDestroyed() {
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Swapped with lists kept for the purpose, so no frame allocates for this.
    auto& components = destroyingComponents_;
    components.swap(pendingDestroyComponents_);
    releasedAny_ = releasedAny_ || !components.empty() || !pendingDestroyObjects_.empty();
    for (auto& weak : components) {
      auto c = weak.lock();
      if (!c || c->destroyed_) continue;
      DestroyComponentNow(*c);
      if (c->owner_ != nullptr) {
        auto& list = c->owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        c->owner_->NoteChange();
      }
    }
    components.clear();
    auto& objects = destroyingObjects_;
    objects.swap(pendingDestroyObjects_);
    for (auto& weak : objects) {
      if (auto o = weak.lock()) ReleaseObject(*o);
    }
    objects.clear();
  }
}

void Scene::QueueStart(Component& c) {
  if (c.started_ || c.queuedStart_) return;
  c.queuedStart_ = true;
  toStart_.emplace_back(c.creation_, c.weak_from_this());
}

// Sorting during a pass would shift the entries being walked, so newcomers wait in
// routineJoiners_. One that joins during the Step pass is first visited by the same frame's
// end-of-frame pass.
void Scene::NoteRoutines(Component& c) {
  if (c.inRoutineList_) return;
  c.inRoutineList_ = true;
  (inRoutinePass_ ? routineJoiners_ : routineOwners_).emplace_back(c.creation_, c.weak_from_this());
  if (!inRoutinePass_) std::sort(routineOwners_.begin(), routineOwners_.end(), ByCreation);
}

// Runs at least one frame if maxFrames allows. If A's Start enables B, frame 1 starts A, frame 2
// starts B, and the result is 2.
int Scene::Settle(int maxFrames) {
  int frames = 0;
  while (frames < maxFrames && (frames == 0 || !toStart_.empty())) {
    Tick(0.0f);
    ++frames;
  }
  return frames;
}

void Scene::StartPass() {
  // In creation order, as if every component were visited; those enabled by a
  // Start wait for the next frame.
  std::sort(toStart_.begin(), toStart_.end(), ByCreation);
  const size_t n = toStart_.size();
  for (size_t i = 0; i < n; ++i) {
    auto c = toStart_[i].second.lock();
    if (!c) continue;
    // Cleared even when the component is then passed over, so that QueueStart can accept it again.
    c->queuedStart_ = false;
    if (!c->awoken_ || c->started_ || !c->IsActiveAndEnabled())
      continue;  // queued again when enabled
    c->started_ = true;
    Guard("Start", [&] { c->Start(); });
    if (c->runsUpdate_ || c->runsLateUpdate_) {
      Entry entry{c->creation_, c};
      // Keeps creation order without a full sort: component 5 goes between 3 and 9.
      ticking_.insert(std::upper_bound(ticking_.begin(), ticking_.end(), entry, ByCreation),
                      std::move(entry));
    }
  }
  toStart_.erase(toStart_.begin(), toStart_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::RoutinePass(bool endOfFrame) {
  inRoutinePass_ = true;
  for (size_t i = 0; i < routineOwners_.size(); ++i) {
    auto c = routineOwners_[i].second.lock();
    if (!c || c->destroyed_) continue;
    Guard("routine", [&] {
      if (endOfFrame) {
        c->routines_.StepEndOfFrame();
      } else {
        c->routines_.Step();
      }
    });
  }
  inRoutinePass_ = false;
  if (!routineJoiners_.empty()) {
    routineOwners_.insert(routineOwners_.end(), routineJoiners_.begin(), routineJoiners_.end());
    routineJoiners_.clear();
    std::sort(routineOwners_.begin(), routineOwners_.end(), ByCreation);
  }
  // Owners are dropped only here, after both passes. Clearing the flag lets NoteRoutines list the
  // component again.
  if (endOfFrame) {
    std::erase_if(routineOwners_, [](const Entry& e) {
      auto c = e.second.lock();
      if (c && !c->destroyed_ && c->routines_.HasAny()) return false;
      if (c) c->inRoutineList_ = false;
      return true;
    });
  }
}

// For "QuestCtr/moneyTxt" the head is "QuestCtr" and the rest is looked up below it. If several
// roots share that name, each is tried until one has the rest.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Tick(float realDeltaSeconds) {
  // With a cap of 0.1 and a scale of 0.5, a real delta of 0.5 gives dt 0.1 and deltaTime 0.05.
  // Unscaled time uses the capped value too, and a negative delta counts as 0.
  float dt = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  StartPass();
  // Taken after StartPass, so a component started this frame also updates in it. The list is
  // pruned only at the end, which keeps n valid for LateUpdate.
  size_t n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    auto c = ticking_[i].second.lock();
    if (c && c->runsUpdate_ && c->IsActiveAndEnabled()) Guard("Update", [&] { c->Update(); });
  }
  RoutinePass(false);
  for (size_t i = 0; i < systems_.size(); ++i) {
    Guard("system", [&] { systems_[i]->Tick(*this); });
  }
  for (size_t i = 0; i < n; ++i) {
    auto c = ticking_[i].second.lock();
    if (c && c->runsLateUpdate_ && c->IsActiveAndEnabled()) {
      Guard("LateUpdate", [&] { c->LateUpdate(); });
    }
  }
  RoutinePass(true);
  FlushDestroyed();
  std::erase_if(ticking_, [](const Entry& e) {
    auto c = e.second.lock();
    return !c || c->destroyed_ || (!c->runsUpdate_ && !c->runsLateUpdate_);
  });
  // This sweep walks the whole scene's list, so it runs only after something was destroyed.
  if (releasedAny_) {
    std::erase_if(components_, [](const auto& w) { return w.expired(); });
    releasedAny_ = false;
  }
}

}  // namespace engine
