/*
 * Keeps the scene tree consistent while objects are renamed, moved, switched on or off and given
 * components. A parent's child list, or the scene's root list for a top-level object, holds the
 * owning pointers, and parent_ is the plain link back up, so a move must change both. NoteChange
 * enters an affected object in the scene's hierarchy record. SetParent and SetActive also compare
 * the effective activity before and after, and tell the scene only if it differs.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  if (changeHook_.list != nullptr) changeHook_.list->Unlink(*this);
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  NoteChange();
}

void GameObject::NoteChange() {
  scene_->hierarchy_.Record(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
  return scene_->CreateObject(std::move(name), this);
}

std::vector<std::shared_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
  if (parent == this) return;
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  bool wasActive = ActiveInHierarchy();
  // The list entry erased below may be the last owner, so self keeps this object alive until it is
  // inserted again.
  auto self = shared_from_this();
  auto& oldList = SiblingList();
  oldList.erase(std::remove(oldList.begin(), oldList.end(), self), oldList.end());
  if (parent_ != nullptr) parent_->NoteChange();
  parent_ = parent;
  if (parent_ != nullptr) parent_->NoteChange();
  auto& newList = SiblingList();
  // The index counts places after the removal above: in [A, B, C], moving A to index 2 of the same
  // parent leaves [B, C] and gives [B, C, A].
  if (siblingIndex < 0 || siblingIndex > static_cast<int>(newList.size())) {
    newList.push_back(self);
  } else {
    newList.insert(newList.begin() + siblingIndex, self);
  }
  PropagateActivity(wasActive);
}

int GameObject::SiblingIndex() const {
  const auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  auto self = shared_from_this();
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  // The list is one shorter by now, so SetAsLastSibling on one of three children passes 3 and is
  // clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  if (parent_ != nullptr) parent_->NoteChange();
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

// An empty path returns this object itself, and among children with equal names the first in
// sibling order wins.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  NoteChange();
  PropagateActivity(wasActive);
}

void GameObject::PropagateActivity(bool wasActive) {
  bool nowActive = ActiveInHierarchy();
  // Under an inactive parent the object's own flag can change without altering this result.
  if (wasActive != nowActive) scene_->NotifyActivity(*this, nowActive);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(component);
  NoteChange();
  scene_->Register(component);
}

}  // namespace engine
