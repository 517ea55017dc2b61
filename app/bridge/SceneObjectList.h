#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <vector>

namespace tabiji::app {

class SceneObject;

// The children of a scene object (or the scene's top-level objects) as a list
// model, in sibling order. Assign() turns the current list into the next one with
// the fewest row removals, moves and insertions it can cheaply find, so a view
// keeps the delegates of children that stayed and rebuilds nothing else. An
// object that the game destroys leaves every list it is in.
class SceneObjectList : public QAbstractListModel {
  Q_OBJECT
  Q_MOC_INCLUDE("bridge/SceneObject.h")
  QML_ELEMENT
  QML_UNCREATABLE("Lists come from SceneObject.children and SceneBridge.roots")
  Q_PROPERTY(int count READ Count NOTIFY countChanged FINAL)

 public:
  enum Role { ObjectRole = Qt::UserRole + 1, NameRole };

  explicit SceneObjectList(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<SceneObject*>& Items() const { return items_; }
  Q_INVOKABLE tabiji::app::SceneObject* at(int index) const;

  void Assign(const std::vector<SceneObject*>& next);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  void Watch(SceneObject* item);
  void Unwatch(SceneObject* item);
  void OnItemAliveChanged();

  std::vector<SceneObject*> items_;
};

}  // namespace tabiji::app
