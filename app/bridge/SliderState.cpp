/*
 * Reads the slider live through the weak handle and sends the player's drags through Act, which
 * returns early when the slider is gone, so the actions use the pointer unchecked.
 */
#include "bridge/SliderState.h"

namespace tabiji::app {

qreal SliderState::Value() const {
  auto* s = As<engine::Slider>();
  return s ? s->Value() : 0.0;
}

qreal SliderState::MinValue() const {
  auto* s = As<engine::Slider>();
  return s ? s->MinValue() : 0.0;
}

qreal SliderState::MaxValue() const {
  auto* s = As<engine::Slider>();
  // A gone slider reads as the range 0 to 1, not one of no width.
  return s ? s->MaxValue() : 1.0;
}

bool SliderState::WholeNumbers() const {
  auto* s = As<engine::Slider>();
  return s != nullptr && s->WholeNumbers();
}

void SliderState::drag(qreal value) {
  Act("Slider drag", [this, value] { As<engine::Slider>()->Drag(static_cast<float>(value)); });
}

void SliderState::release() {
  Act("Slider release", [this] { As<engine::Slider>()->Release(); });
}

}  // namespace tabiji::app
