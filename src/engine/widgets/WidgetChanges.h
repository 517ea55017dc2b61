#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SceneSystem.h"

namespace engine {

class Component;
class Widget;

// The scene's journal of widget changes, for a front end that mirrors widgets:
// every change takes the next serial, and ChangedSince(n) lists the widgets
// changed after serial n. A front end remembers Serial() after each read and
// asks again next frame. Each query costs the number of changes since n, not the
// number of widgets; entries superseded by a later change of the same widget, and
// entries of destroyed widgets, are dropped from time to time, so the journal
// stays within a small multiple of the widgets that ever changed.
class WidgetChanges : public SceneSystem {
 public:
  // The serial of the latest change (0 before any).
  uint64_t Serial() const { return serial_; }
  // The live widgets whose latest change came after `serial`, each once, in the
  // order of their latest change. The pointers hold until something is destroyed.
  std::vector<Widget*> ChangedSince(uint64_t serial) const;

  void Tick(Scene&) override {}

 private:
  friend class Widget;

  struct Entry {
    uint64_t serial;
    std::weak_ptr<Component> widget;
    Widget* raw;  // read only after `widget` proves it alive
  };

  void Record(Widget& widget);
  void Compact();

  uint64_t serial_ = 0;
  std::vector<Entry> entries_;
  // Compaction runs when the journal reaches this size; it then doubles what is left.
  size_t compactAt_ = 1024;
};

}  // namespace engine
