#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace tabiji::scene {

// Small builders for the scene's widgets, so each screen file reads as its layout.
// Every object gets a rect transform of the given size.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
engine::Label& Text(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                    float fontSize, std::string text = "");
engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
// Parts of an object that a skin lays out and draws (the toast, the item icon):
// they get no size or font size here, so the skin's are the only ones.
engine::Label& SkinnedText(engine::GameObject& parent, const std::string& name,
                           std::string text = "");
engine::Image& SkinnedPicture(engine::GameObject& parent, const std::string& name);
// Lays `object` out against its parent: the anchors (0..1 of the parent's
// rect), the pivot, the size (added to the anchors' span on a stretched axis)
// and the pivot's offset from the anchors (y up).
void Anchor(engine::GameObject& object, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
            engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 offset = {});
// Fills the parent, less `inset` on each side (left, bottom, right, top).
void Stretch(engine::GameObject& object, float left = 0, float bottom = 0, float right = 0,
             float top = 0);
// A button with a caption label named "text", centred on it.
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                           std::string caption);

}  // namespace tabiji::scene
