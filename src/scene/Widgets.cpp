/*
 * Creates the basic widgets that the screen builders combine, and places them against their
 * parents. The builders with a size and the skinned ones alike go through Panel, so their objects
 * have a RectTransform before any other component is added. Stretch is expressed through Anchor,
 * which can also be applied to objects made elsewhere.
 */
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

engine::Label& SkinnedText(engine::GameObject& parent, const std::string& name, std::string text) {
  auto& label = Panel(parent, name, {}).AddComponent<engine::Label>();
  label.SetText(std::move(text));
  return label;
}

engine::Image& SkinnedPicture(engine::GameObject& parent, const std::string& name) {
  return Panel(parent, name, {}).AddComponent<engine::Image>();
}

void Anchor(engine::GameObject& object, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
            engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 offset) {
  // An object that did not come from Panel may lack a RectTransform, so one is added on demand; an
  // existing one is reused.
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) rect = &object.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetSize(size);
  rect->SetLocalPosition({offset.x, offset.y, 0.0f});
}

// With anchors on the parent's corners, the size is what is added to the parent's, hence negative
// for an inset. In a parent 200 wide, left 10 and right 30 give a size of -40, so 160 wide, and an
// offset of -10, so the object runs from 10 to 170.
void Stretch(engine::GameObject& object, float left, float bottom, float right, float top) {
  Anchor(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-(left + right), -(bottom + top)},
         {(left - right) / 2, (bottom - top) / 2});
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                           std::string caption) {
  engine::GameObject& object = Panel(parent, name, size);
  auto& button = object.AddComponent<engine::Button>();
  // The label is as large as the button, so centring the text within it centres it on the button.
  Text(object, "text", size, 16.0f, std::move(caption)).SetAlignment(engine::Alignment::Center);
  return button;
}

}  // namespace tabiji::scene
