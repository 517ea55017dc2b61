#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/widgets/Widget.h"

namespace tabiji::app {

class SceneBridge;

// The QML face of one widget component. Properties read the widget live through a
// weak handle, so a gone widget reads as defaults and is never touched; the bridge
// raises changed() once per frame in which the widget's version moved, which
// re-evaluates every QML binding on this state and nothing else.
class WidgetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(bool alive READ Alive NOTIFY changed)
  Q_PROPERTY(bool enabled READ Enabled NOTIFY changed)

 public:
  WidgetState(SceneBridge& bridge, engine::Widget& widget, QObject* parent);

  bool Alive() const { return Widget() != nullptr; }
  bool Enabled() const;
  // The widget, or nullptr once it is gone.
  engine::Widget* Widget() const;
  // The widget's address, for the bridge's lookup only; never dereferenced.
  const engine::Widget* Key() const { return key_; }

  // Raises changed() if the widget's version moved since the last call.
  void Refresh();
  // The widget is gone: readers get defaults from now on.
  void Retire();

 signals:
  void changed();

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
};

}  // namespace tabiji::app
