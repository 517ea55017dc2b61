#pragma once

#include <cstdint>
#include <vector>

#include "engine/ChangeList.h"
#include "engine/SceneSystem.h"

namespace engine {

class Widget;

// The scene's journal of widget changes, for a front end that mirrors widgets:
// every change takes the next serial, and ChangedSince(n) lists the live widgets
// changed after serial n, each once, in the order of their latest change. A
// front end remembers Serial() after each read and asks again next frame. Each
// query costs the number of widgets changed since n, not the number of widgets,
// and the journal holds each widget at most once (a ChangeList), so it never
// grows past the widgets there are and never needs a clean-up pass.
class WidgetChanges : public SceneSystem {
 public:
  // The serial of the latest change (0 before any).
  uint64_t Serial() const { return changes_.Serial(); }
  // The pointers hold until something is destroyed.
  std::vector<Widget*> ChangedSince(uint64_t serial) const;
  // The same into `out`, which keeps its storage from one frame to the next.
  void ChangedSince(uint64_t serial, std::vector<Widget*>& out) const;

  void Tick(Scene&) override {}

 private:
  friend class Widget;

  ChangeList<Widget> changes_;
};

}  // namespace engine
