#include "scene/Widgets.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji::scene {

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::RectTransform>().SetSize(size);
  return object;
}

engine::Label& Text(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                    float fontSize, std::string text) {
  auto& label = Panel(parent, name, size).AddComponent<engine::Label>();
  label.SetFontSize(fontSize);
  label.SetText(std::move(text));
  return label;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
  return Panel(parent, name, size).AddComponent<engine::Image>();
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                           std::string caption) {
  engine::GameObject& object = Panel(parent, name, size);
  auto& button = object.AddComponent<engine::Button>();
  Text(object, "text", size, 16.0f, std::move(caption));
  return button;
}

}  // namespace tabiji::scene
