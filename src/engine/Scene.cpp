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

// Over the first `count` entries that are still alive; `list` may grow meanwhile.
template <class List>
void ForEachLive(List& list, size_t count, const auto& f) {
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    if (auto item = list[i].weak.lock()) f(*item);
  }
}

// The same inside a frame, where nothing is freed until its end (see Registered).
template <class List>
void ForEachInFrame(List& list, size_t count, const auto& f) {
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    if (!list[i].weak.expired()) f(*list[i].raw);
  }
}

}  // namespace

Scene::Scene() : previousCurrent_(CurrentScene()) {
  CurrentScene() = this;
}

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
  component->serial_ = nextSerial_++;
  const Registered entry{component, component.get(), component->serial_};
  components_.push_back(entry);
  unstarted_.push_back(entry);
  updaters_.push_back(entry);
  if (!component->owner_->ActiveInHierarchy()) return;  // woken on first activation
  if (batchDepth_ > 0) {
    pendingAwake_.push_back(component);
  } else {
    Awaken(*component);
  }
}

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
  if (c.enabled_ && !c.enabledNotified_ && !c.destroyed_ && !c.owner_->destroyPending_ &&
      c.owner_->ActiveInHierarchy()) {
    c.enabledNotified_ = true;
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
      c->routines_.StopAll();
    }
  }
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
  destroyedSinceTrim_ = true;
  if (c.awoken_) Guard("OnDestroy", [&] { c.OnDestroy(); });
  c.destroyed_ = true;
  auto actions = std::move(c.onDestroyed_);
  c.onDestroyed_.clear();
  for (auto& action : actions) Guard("OnDestroyed", action);
}

void Scene::ReleaseObject(GameObject& object) {
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
  }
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
}

void Scene::FlushDestroyed() {
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& weak : components) {
      auto c = weak.lock();
      if (!c || c->destroyed_) continue;
      DestroyComponentNow(*c);
      if (c->owner_ != nullptr) {
        auto& list = c->owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
      }
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& weak : objects) {
      if (auto o = weak.lock()) ReleaseObject(*o);
    }
  }
}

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

void Scene::TrackRoutines(Component& component) {
  if (component.routinesTracked_) return;
  component.routinesTracked_ = true;
  auto at =
      std::lower_bound(routineOwners_.begin(), routineOwners_.end(), component.serial_,
                       [](const Registered& r, uint64_t serial) { return r.serial < serial; });
  const std::ptrdiff_t index = at - routineOwners_.begin();
  routineOwners_.insert(at, {component.weak_from_this(), &component, component.serial_});
  // Made before the one the routine pass is at: passed already, as in creation order.
  if (routineCursor_ >= 0 && index <= routineCursor_) ++routineCursor_;
}

void Scene::TrimFrameLists() {
  auto gone = [](const Registered& r) { return r.weak.expired(); };
  std::erase_if(unstarted_, [&](const Registered& r) { return gone(r) || r.raw->started_; });
  std::erase_if(updaters_, [&](const Registered& r) {
    return gone(r) || (r.raw->noUpdate_ && r.raw->noLateUpdate_);
  });
  std::erase_if(routineOwners_, [&](const Registered& r) {
    if (gone(r)) return true;
    if (!r.raw->routines_.Empty()) return false;
    r.raw->routinesTracked_ = false;
    return true;
  });
  if (destroyedSinceTrim_) {
    destroyedSinceTrim_ = false;
    std::erase_if(components_, gone);
  }
}

void Scene::Tick(float realDeltaSeconds) {
  inFrame_ = true;
  float dt = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  // Components made during this frame's starts and updates wait for the next.
  const size_t unstarted = unstarted_.size();
  const size_t updaters = updaters_.size();
  ForEachInFrame(unstarted_, unstarted, [&](Component& c) {
    if (c.awoken_ && !c.started_ && c.IsActiveAndEnabled()) {
      c.started_ = true;
      Guard("Start", [&] { c.Start(); });
    }
  });
  ForEachInFrame(updaters_, updaters, [&](Component& c) {
    if (!c.noUpdate_ && c.started_ && c.IsActiveAndEnabled()) Guard("Update", [&] { c.Update(); });
  });
  StepRoutines(false);
  for (size_t i = 0; i < systems_.size(); ++i) {
    Guard("system", [&] { systems_[i]->Tick(*this); });
  }
  ForEachInFrame(updaters_, updaters, [&](Component& c) {
    if (!c.noLateUpdate_ && c.started_ && c.IsActiveAndEnabled()) {
      Guard("LateUpdate", [&] { c.LateUpdate(); });
    }
  });
  StepRoutines(true);
  FlushDestroyed();
  TrimFrameLists();
  inFrame_ = false;
}

void Scene::StepRoutines(bool endOfFrame) {
  // Routines started during the pass on a component made later are stepped in
  // this same pass, as they would be walking every component in creation order.
  for (routineCursor_ = 0; routineCursor_ < static_cast<std::ptrdiff_t>(routineOwners_.size());
       ++routineCursor_) {
    const Registered& r = routineOwners_[static_cast<size_t>(routineCursor_)];
    if (r.weak.expired() || r.raw->destroyed_ || r.raw->routines_.Empty()) continue;
    Component& c = *r.raw;
    Guard("routine", [&] {
      if (endOfFrame) {
        c.routines_.StepEndOfFrame();
      } else {
        c.routines_.Step();
      }
    });
  }
  routineCursor_ = -1;
}

}  // namespace engine
