/*
 * Follows one widget for QML by comparing versions first and property values second. Refresh and
 * Retire both end in SignalChangedProperties, which walks the Qt meta-object and so covers the
 * properties of derived states too; seen_ holds what was last signalled.
 */
#include "bridge/WidgetState.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <exception>
#include <string>

#include "bridge/SceneBridge.h"
#include "engine/Log.h"

namespace tabiji::app {

WidgetState::WidgetState(SceneBridge& bridge, engine::Widget& widget, QObject* parent)
    : QObject(parent),
      bridge_(bridge),
      widget_(widget.weak_from_this()),
      raw_(&widget),
      key_(&widget),
      seenVersion_(widget.Version()) {}

engine::Widget* WidgetState::Widget() const {
  // A widget whose component is destroyed but not yet freed still reads as gone:
  // the game has let go of it.
  auto alive = widget_.lock();
  if (!alive || alive->IsDestroyed()) return nullptr;
  return raw_;
}

bool WidgetState::Enabled() const {
  auto* w = Widget();
  return w != nullptr && w->IsEnabled();
}

// Slot 0 of seen_ is the first property after QObject's own, the same offset
// SignalChangedProperties uses.
void WidgetState::Snapshot() {
  const QMetaObject* meta = metaObject();
  const int first = QObject::staticMetaObject.propertyCount();
  seen_.resize(static_cast<size_t>(meta->propertyCount() - first));
  for (int i = first; i < meta->propertyCount(); ++i) {
    seen_[static_cast<size_t>(i - first)] = meta->property(i).read(this);
  }
}

void WidgetState::SignalChangedProperties() {
  const QMetaObject* meta = metaObject();
  const int first = QObject::staticMetaObject.propertyCount();
  // Without a snapshot the sizes differ, and each property with its own signal is raised even if
  // it reads as a default.
  const bool known = seen_.size() == static_cast<size_t>(meta->propertyCount() - first);
  if (!known) seen_.assign(static_cast<size_t>(meta->propertyCount() - first), QVariant());
  // A property that notifies through changed() itself is told by the changed()
  // that follows.
  static const QMetaMethod whole = QMetaMethod::fromSignal(&WidgetState::changed);
  for (int i = first; i < meta->propertyCount(); ++i) {
    QMetaProperty property = meta->property(i);
    if (!property.hasNotifySignal() || property.notifySignal() == whole) continue;
    QVariant now = property.read(this);
    QVariant& seen = seen_[static_cast<size_t>(i - first)];
    if (known && now == seen) continue;
    // Stored before the signal goes out, because the handlers run at once and may come back here.
    seen = std::move(now);
    property.notifySignal().invoke(this, Qt::DirectConnection);
  }
}

void WidgetState::Refresh() {
  auto* w = Widget();
  if (w == nullptr || w->Version() == seenVersion_) return;
  // Noted before signalling, so a handler that calls Refresh again at the same version returns at
  // once.
  seenVersion_ = w->Version();
  SignalChangedProperties();
  emit changed();
}

void WidgetState::Retire() {
  // A second call finds both handles empty and signals nothing.
  if (widget_.expired() && raw_ == nullptr) return;
  widget_.reset();
  raw_ = nullptr;
  // The handle is already cleared, so properties now read their defaults and those that differ
  // from seen_ are signalled.
  SignalChangedProperties();
  emit changed();
}

void WidgetState::Act(const char* what, const std::function<void()>& action) {
  if (Widget() == nullptr) return;
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error("app", std::string(what) + " failed: " + e.what());
  } catch (...) {
    engine::Log::Error("app", std::string(what) + " failed");
  }
  // Also reached after a throw, as the action may have changed something before it failed.
  bridge_.RequestSync();
}

}  // namespace tabiji::app
