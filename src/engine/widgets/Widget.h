#pragma once

#include <cstdint>
#include <memory>

#include "engine/ChangeList.h"
#include "engine/Component.h"

namespace engine {

// The base of every widget component: state that a front end mirrors, and no
// drawing. Every real change of a widget's state bumps its Version() and is
// entered in the scene's change journal (WidgetChanges), so the front end reads
// only what changed; setters return early when the value is unchanged, so
// neither the counter nor any listener stirs on a no-op.
// SetEnabled is shadowed here so that switching a widget on or off is a change
// too; call it through the widget's own type.
class Widget : public Component {
 public:
  Widget();
  ~Widget() override;

  // Counts this widget's state changes; starts at 0.
  uint64_t Version() const { return version_; }
  // The journal serial of the latest change (0: none recorded in a scene).
  uint64_t LastChangeSerial() const { return changeHook_.serial; }

  void SetEnabled(bool enabled);

 protected:
  // Records a change: bumps the version and writes it to the scene's journal.
  void MarkChanged();

  // Assigns and records a change when the value differs; true when it did.
  template <class T, class U>
  bool Assign(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    MarkChanged();
    return true;
  }

  // Turns false when the widget is destroyed (freed): code that raises events
  // checks it before touching the widget again, since a listener may free it.
  std::shared_ptr<const bool> AliveFlag() const { return alive_; }

 private:
  friend class ChangeList<Widget>;

  uint64_t version_ = 0;
  ChangeList<Widget>::Hook changeHook_;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
