#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <unordered_map>

#include "bridge/AdvertState.h"
#include "bridge/SceneObject.h"
#include "bridge/SceneObjectList.h"

class QQmlEngine;
class QJSEngine;

namespace engine {
class GameObject;
class Scene;
class Widget;
}  // namespace engine

namespace tabiji {
class SpriteMap;
}

namespace tabiji::app {

class WidgetState;

// The scene as QML sees it: a SceneObject for each object that QML has asked
// for (the top-level objects, children lists it opened, paths it looked up),
// created on demand and deleted once the game destroys the object. Sync(), run
// after every frame and after input, keeps them in step with the scene at a cost
// that follows what changed: widget changes come from the scene's change journal
// (only widgets whose version moved raise a signal), activity, names and
// children lists from its hierarchy changes (only bridged objects among them
// are compared), and gone objects are looked for only after objects were freed. The bridge holds no
// game rules; input goes straight to the widget components.
class SceneBridge : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(tabiji::app::SceneObjectList* roots READ Roots CONSTANT FINAL)
  // The advertising stand-in's banner and video, read at every sync.
  Q_PROPERTY(tabiji::app::AdvertState* adverts READ Adverts CONSTANT FINAL)

 public:
  SceneBridge(engine::Scene& scene, const tabiji::SpriteMap& sprites, QObject* parent = nullptr);
  ~SceneBridge() override;

  // The QML singleton: the bridge made with SetInstance, which must happen
  // before QML first names SceneBridge.
  static SceneBridge* create(QQmlEngine* qml, QJSEngine* js);
  static void SetInstance(SceneBridge* bridge);

  SceneObjectList* Roots() { return roots_; }
  AdvertState* Adverts() { return adverts_; }
  const tabiji::SpriteMap& Sprites() const { return sprites_; }
  engine::Scene& GetScene() const { return scene_; }

  // An object by path from the top ("QuestCtr/moneyTxt"), or null.
  Q_INVOKABLE tabiji::app::SceneObject* find(const QString& path);
  // How a sprite is drawn: {emoji, color, background, label, found}.
  Q_INVOKABLE QVariantMap sprite(const QString& list, int index) const;

  // The QObject of a scene object, made on first use; null for null.
  SceneObject* Wrap(engine::GameObject* object);
  // The state of a widget if its object is bridged, else null.
  WidgetState* StateOf(const engine::Widget& widget) const;
  int BridgedObjectCount() const { return static_cast<int>(objects_.size()); }

  // Brings every bridged object in step with the scene (see the class comment).
  void Sync();
  // A Sync soon, from the event loop (after input: the handler that called may
  // belong to a view that the sync removes).
  void RequestSync();

  // Bookkeeping for SceneObject.
  void RememberWidget(const engine::Widget& widget, WidgetState& state);
  void ForgetWidget(WidgetState& state);

 signals:
  // After every Sync.
  void synced();

 private:
  void RetireObject(SceneObject* object);

  engine::Scene& scene_;
  const tabiji::SpriteMap& sprites_;
  SceneObjectList* roots_;
  AdvertState* adverts_;
  std::unordered_map<const engine::GameObject*, SceneObject*> objects_;
  // The same objects in the order they were bridged, for the per-frame pass;
  // retired ones leave it at the end of the sync that retired them.
  std::vector<SceneObject*> order_;
  bool retiredAny_ = false;
  std::unordered_map<const engine::Widget*, WidgetState*> widgets_;
  std::vector<std::weak_ptr<engine::GameObject>> rootIds_;
  uint64_t serial_ = 0;
  uint64_t hierarchySerial_ = 0;
  uint64_t freedSeen_ = 0;
  // Kept from one sync to the next, so a sync allocates nothing.
  std::vector<engine::GameObject*> changedObjects_;
  std::vector<engine::Widget*> changedWidgets_;
  bool syncPending_ = false;
};

}  // namespace tabiji::app
