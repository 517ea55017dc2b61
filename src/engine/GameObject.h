#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/ChangeList.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class Scene;

// An object of the scene: a name, a place among its parent's children (sibling
// order matters: layouts and lists follow it), an active flag, and components.
// Objects are owned by their parent (or by the scene for top-level objects); a
// destroyed object is released at the end of the frame and reads as gone through
// every Ref. Create objects with Scene::CreateObject or GameObject::CreateChild.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  Scene& GetScene() const { return *scene_; }

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  GameObject& CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: top level) at `siblingIndex` (-1: last).
  void SetParent(GameObject* parent, int siblingIndex = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The object at a path of child names below this one ("a/b/c"), or nullptr.
  GameObject* Find(std::string_view path) const;
  // Names from the top-level object down, joined with "/".
  std::string Path() const;

  // Activity.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The first component of type T on this object, or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first from this object, in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class Component;
  friend class ChangeList<GameObject>;

  void AttachComponent(std::shared_ptr<Component> component);
  // Enters this object in the scene's hierarchy changes (Scene::HierarchyChangedSince).
  void NoteChange();
  std::vector<std::shared_ptr<GameObject>>& SiblingList() const;
  void PropagateActivity(bool wasActive);

  Scene* scene_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  ChangeList<GameObject>::Hook changeHook_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    // A final class has no subclasses: comparing the exact type is enough, and much
    // cheaper than a cast that fails by walking the class hierarchy.
    Component* component = c.get();
    if constexpr (std::is_final_v<T>) {
      if (typeid(*component) == typeid(T)) return static_cast<T*>(component);
    } else if (auto* t = dynamic_cast<T*>(component)) {
      return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !ActiveInHierarchy()) return found;
  for (T* c : GetComponents<T>()) found.push_back(c);
  for (const auto& child : children_) {
    for (T* c : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return GetGameObject().template GetComponent<T>();
}

}  // namespace engine
