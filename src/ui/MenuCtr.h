#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace tabiji {

// The bottom menu: one tab per main panel, one tab on at a time (the scene puts
// the toggles in one exclusive group). When tab i turns on, panel i shows and the
// others hide; the first tab is on after start.
class MenuCtr : public engine::Component {
 public:
  // Toggle i belongs to panel i; both lists are fixed for the scene's life.
  std::vector<engine::Ref<engine::GameObject>> menuPanels;
  std::vector<engine::Ref<engine::Toggle>> menuTgls;

 protected:
  void Start() override;

 private:
  void ShowPanel(size_t index);
};

}  // namespace tabiji
