#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A rich-text label. The text is UTF-8 with the game's inline tags ("<sprite=0>",
// "<color=…>", "<size=N%>", styles, gradients) and is stored exactly as given;
// turning tags into styled text is the front end's work. Colour, font size and
// alignment apply to the whole label.
class Label : public Widget {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Assign(text_, std::move(text)); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Assign(color_, color); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { Assign(fontSize_, size); }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { Assign(alignment_, alignment); }

 private:
  std::string text_;
  Color color_ = Color::White();
  // Body text size of the skin, in pixels.
  float fontSize_ = 14.0f;
  Alignment alignment_ = Alignment::Left;
};

}  // namespace engine
