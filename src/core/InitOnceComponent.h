#pragma once

#include "engine/Component.h"

namespace tabiji {

// Base of every scene singleton: a component whose one-time set-up (Init) runs at
// most once in its life, whichever comes first of its creation hook or the first
// access through its type's Instance.
class InitOnceComponent : public engine::Component {
 public:
  void InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
  }

 protected:
  virtual void Init() {}

 private:
  bool _isInitialized = false;
};

}  // namespace tabiji
