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
// A button with a caption label named "text".
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                           std::string caption);

}  // namespace tabiji::scene
