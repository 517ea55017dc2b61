#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/Widget.h"

namespace tabiji::app {

class SceneBridge;

// The QML face of one widget component. Properties read the widget live through a
// weak handle, so a gone widget reads as defaults and is never touched. Once per
// frame in which the widget's version moved, the bridge has each property that
// now reads differently raise its own signal (a moved rect re-evaluates the
// bindings on its position alone; a label whose text stayed is not converted
// again), then changed() for code that follows the widget as a whole.
class WidgetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(bool alive READ Alive NOTIFY aliveChanged FINAL)
  Q_PROPERTY(bool enabled READ Enabled NOTIFY enabledChanged FINAL)

 public:
  WidgetState(SceneBridge& bridge, engine::Widget& widget, QObject* parent);

  bool Alive() const { return Widget() != nullptr; }
  bool Enabled() const;
  // The widget, or nullptr once it is gone.
  engine::Widget* Widget() const;
  // The widget's address, for the bridge's lookup only; never dereferenced.
  const engine::Widget* Key() const { return key_; }

  // Takes the properties' current values as those QML has seen; until then a
  // refresh signals every property.
  void Snapshot();
  // Raises the signals of the properties that changed, then changed(), if the
  // widget's version moved since the last call.
  void Refresh();
  // The widget is gone: readers get defaults from now on.
  void Retire();

 signals:
  // Something about the widget changed; each property has its own signal too.
  void changed();
  void aliveChanged();
  void enabledChanged();

 protected:
  template <class T>
  T* As() const {
    return static_cast<T*>(Widget());
  }
  // Runs input on the widget: a throw from game code is logged (input arrives
  // outside the frame loop, which would otherwise catch it), and the bridge
  // syncs afterwards so the result shows without waiting for the next frame.
  void Act(const char* what, const std::function<void()>& action);
  SceneBridge& Bridge() const { return bridge_; }

 private:
  SceneBridge& bridge_;
  std::weak_ptr<engine::Component> widget_;
  engine::Widget* raw_;  // read only after widget_ proves it alive
  const engine::Widget* key_;
  uint64_t seenVersion_;
  // Each property's value as last signalled, from the first property after
  // QObject's own.
  std::vector<QVariant> seen_;

  void SignalChangedProperties();
};

}  // namespace tabiji::app
