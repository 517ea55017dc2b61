#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Scene;
struct Time;

// A piece of behaviour attached to a scene object. The scene calls its hooks:
// Awake once when it first exists in an active hierarchy (the creation hook),
// OnEnable/OnDisable as it becomes active and enabled or stops being so, Start
// once before its first Update, Update and LateUpdate every frame while active and
// enabled, and OnDestroy when it is destroyed (at the end of the frame in which
// Destroy was asked). Routines started on it end when its object is deactivated
// or destroyed. A component may also be made standalone (outside any scene) for
// unit tests; it then has no object, and hooks are never called.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The owning object; throws MissingReferenceError on a standalone component.
  GameObject& GetGameObject() const;
  bool HasGameObject() const { return owner_ != nullptr; }
  Scene& GetScene() const;
  const Time& GetTime() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine on this component: it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  bool HasRunningRoutines() const { return routines_.HasAny(); }

  // Runs `action` when this component is destroyed (subscriptions tied to its life).
  void OnDestroyed(std::function<void()> action);

 protected:
  // The frame hooks left as they are here tell the scene so the first time it
  // calls them, and it stops calling them: a component with nothing to do each
  // frame then costs the frame nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { runsUpdate_ = false; }
  virtual void LateUpdate() { runsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not since
  bool destroyed_ = false;
  bool runsUpdate_ = true;
  bool runsLateUpdate_ = true;
  bool queuedStart_ = false;    // in the scene's list of components to start
  bool inRoutineList_ = false;  // in the scene's list of components with routines
  uint64_t creation_ = 0;       // the scene's creation order
  RoutineRunner routines_;
  std::vector<std::function<void()>> onDestroyed_;
};

}  // namespace engine

// GameObject.h defines Component::GetComponent; including it here lets users of
// components include this header alone.
#include "engine/GameObject.h"
