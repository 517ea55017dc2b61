#pragma once

#include "engine/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RectTransform;
}

namespace tabiji {

// The press animation of a button: it grows to `pressedSize` while held and
// shrinks back to 1 when let go (with the button sound) or when the pointer
// leaves it (silently). Each new press or release replaces the scale tween that
// is still running. On an object with a Selectable (button, toggle) it follows
// that widget's pointer events; otherwise the front end calls the handlers.
class BtnAnim : public engine::Component {
 public:
  float pressedSize = 1.1f;
  // Seconds of game time.
  float duration = 0.05f;

  void OnPointerDown();
  // Wherever the pointer is.
  void OnPointerUp();
  void OnPointerExit();

 protected:
  void Awake() override;
  // What scales: the object's own RectTransform.
  virtual engine::RectTransform* Target() const;

 private:
  void ScaleTo(float size);

  engine::TweenHandle scaleTween_;
};

}  // namespace tabiji
