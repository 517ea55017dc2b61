#include "engine/widgets/WidgetChanges.h"

#include "engine/widgets/Widget.h"

namespace engine {

std::vector<Widget*> WidgetChanges::ChangedSince(uint64_t serial) const {
  std::vector<Widget*> changed;
  ChangedSince(serial, changed);
  return changed;
}

void WidgetChanges::ChangedSince(uint64_t serial, std::vector<Widget*>& out) const {
  // A destroyed widget waiting to be freed no longer counts.
  changes_.ChangedSince(serial, out, [](const Widget& w) { return !w.IsDestroyed(); });
}

}  // namespace engine
