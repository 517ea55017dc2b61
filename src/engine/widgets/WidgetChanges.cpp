#include "engine/widgets/WidgetChanges.h"

#include <algorithm>

#include "engine/widgets/Widget.h"

namespace engine {
namespace {

constexpr size_t MIN_COMPACT_AT = 1024;

}  // namespace

void WidgetChanges::Record(Widget& widget) {
  widget.lastSerial_ = ++serial_;
  entries_.push_back(Entry{serial_, widget.weak_from_this(), &widget});
  if (entries_.size() >= compactAt_) Compact();
}

void WidgetChanges::Compact() {
  std::erase_if(entries_, [](const Entry& e) {
    auto alive = e.widget.lock();
    return !alive || alive->IsDestroyed() || e.raw->lastSerial_ != e.serial;
  });
  compactAt_ = std::max(MIN_COMPACT_AT, entries_.size() * 2);
}

std::vector<Widget*> WidgetChanges::ChangedSince(uint64_t serial) const {
  std::vector<Widget*> changed;
  auto first = std::upper_bound(entries_.begin(), entries_.end(), serial,
                                [](uint64_t s, const Entry& e) { return s < e.serial; });
  for (auto it = first; it != entries_.end(); ++it) {
    auto alive = it->widget.lock();
    // Only a widget's latest entry counts, which lists each widget once.
    if (!alive || alive->IsDestroyed() || it->raw->lastSerial_ != it->serial) continue;
    changed.push_back(it->raw);
  }
  return changed;
}

}  // namespace engine
