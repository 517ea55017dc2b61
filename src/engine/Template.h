#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template (a "prefab"): a named recipe that builds a subtree under a fresh
// root object. Its named parts are the children it creates; callers find them by
// path. Instantiated through Scene::Instantiate, which runs the creation hooks of
// the whole subtree only once it is complete.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
