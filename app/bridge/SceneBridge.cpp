#include "bridge/SceneBridge.h"

#include <QQmlEngine>
#include <QTimer>

#include "bridge/Convert.h"
#include "bridge/WidgetState.h"
#include "engine/Scene.h"
#include "engine/widgets/WidgetChanges.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

SceneBridge* instance = nullptr;

bool SameObject(const std::weak_ptr<engine::GameObject>& a,
                const std::shared_ptr<engine::GameObject>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

SceneBridge::SceneBridge(engine::Scene& scene, const tabiji::SpriteMap& sprites, QObject* parent)
    : QObject(parent),
      scene_(scene),
      sprites_(sprites),
      roots_(new SceneObjectList(this)),
      adverts_(new AdvertState(this)),
      serial_(scene.System<engine::WidgetChanges>().Serial()),
      hierarchySerial_(scene.HierarchySerial()),
      freedSeen_(scene.FreedObjectCount()) {
  Sync();
}

SceneBridge::~SceneBridge() {
  if (instance == this) instance = nullptr;
  // Before the maps go: each object unregisters its widgets as it is deleted.
  std::vector<SceneObject*> objects = std::move(order_);
  objects_.clear();
  for (SceneObject* object : objects) {
    if (!object->Retired()) delete object;  // retired ones are already on their way
  }
}

SceneBridge* SceneBridge::create(QQmlEngine*, QJSEngine*) {
  Q_ASSERT_X(instance != nullptr, "SceneBridge", "SetInstance before loading QML");
  // The bridge belongs to main(), not to the QML engine.
  QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
  return instance;
}

void SceneBridge::SetInstance(SceneBridge* bridge) {
  instance = bridge;
}

SceneObject* SceneBridge::find(const QString& path) {
  return Wrap(scene_.Find(path.toStdString()));
}

QVariantMap SceneBridge::sprite(const QString& list, int index) const {
  const tabiji::SpriteEntry* entry = sprites_.Find(engine::SpriteRef{list.toStdString(), index});
  if (entry == nullptr) return {{"found", false}};
  QVariantMap map{
      {"found", true}, {"emoji", ToQString(entry->emoji)}, {"label", ToQString(entry->label)}};
  if (entry->color) map.insert("color", ToQColor(*entry->color));
  if (entry->background) map.insert("background", ToQColor(*entry->background));
  return map;
}

SceneObject* SceneBridge::Wrap(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  auto it = objects_.find(object);
  if (it != objects_.end()) {
    if (it->second->Object() == object) return it->second;
    // The address of an object that is gone, now reused by a new one.
    RetireObject(it->second);
  }
  auto* wrapped = new SceneObject(*this, *object, this);
  objects_[object] = wrapped;
  order_.push_back(wrapped);
  return wrapped;
}

WidgetState* SceneBridge::StateOf(const engine::Widget& widget) const {
  auto it = widgets_.find(&widget);
  if (it == widgets_.end() || it->second->Widget() != &widget) return nullptr;
  return it->second;
}

void SceneBridge::RememberWidget(const engine::Widget& widget, WidgetState& state) {
  widgets_[&widget] = &state;
}

void SceneBridge::ForgetWidget(WidgetState& state) {
  auto it = widgets_.find(state.Key());
  if (it != widgets_.end() && it->second == &state) widgets_.erase(it);
}

void SceneBridge::RetireObject(SceneObject* object) {
  auto it = objects_.find(object->Key());
  if (it != objects_.end() && it->second == object) objects_.erase(it);
  object->Retire();
  retiredAny_ = true;
  // Later, from the event loop: QML may still be reacting to the signals above.
  object->deleteLater();
}

void SceneBridge::Sync() {
  syncPending_ = false;

  // Top-level objects.
  const auto& roots = scene_.RootObjects();
  bool sameRoots = roots.size() == rootIds_.size();
  for (size_t i = 0; sameRoots && i < roots.size(); ++i) {
    sameRoots = SameObject(rootIds_[i], roots[i]);
  }
  if (!sameRoots) {
    rootIds_.assign(roots.begin(), roots.end());
    std::vector<SceneObject*> next;
    next.reserve(roots.size());
    for (const auto& root : roots) next.push_back(Wrap(root.get()));
    roots_->Assign(next);
  }

  // Activity, names, widget lists and children of the bridged objects whose
  // hierarchy changed, and a sweep for gone objects only when some were freed.
  // New objects wrapped meanwhile are fresh and wait for their next change.
  std::vector<SceneObject*> gone;
  if (scene_.FreedObjectCount() != freedSeen_) {
    freedSeen_ = scene_.FreedObjectCount();
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
      if (!order_[i]->Retired() && !order_[i]->Alive()) gone.push_back(order_[i]);
    }
  }
  if (scene_.HierarchySerial() != hierarchySerial_) {
    scene_.HierarchyChangedSince(hierarchySerial_, changedObjects_);
    hierarchySerial_ = scene_.HierarchySerial();
    for (engine::GameObject* object : changedObjects_) {
      auto it = objects_.find(object);
      if (it != objects_.end() && it->second->Object() == object) it->second->Check();
    }
  }

  // Widgets whose state changed since the last sync.
  auto& journal = scene_.System<engine::WidgetChanges>();
  if (journal.Serial() != serial_) {
    journal.ChangedSince(serial_, changedWidgets_);
    serial_ = journal.Serial();
    for (engine::Widget* widget : changedWidgets_) {
      if (WidgetState* state = StateOf(*widget)) state->Refresh();
    }
  }

  adverts_->Poll();

  // Last, so that parents have already dropped them from their lists.
  for (SceneObject* object : gone) RetireObject(object);
  if (retiredAny_) {
    std::erase_if(order_, [](SceneObject* o) { return o->Retired(); });
    retiredAny_ = false;
  }
  emit synced();
}

void SceneBridge::RequestSync() {
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (syncPending_) Sync();
  });
}

}  // namespace tabiji::app
