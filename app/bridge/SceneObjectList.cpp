/*
 * Keeps a list model in step with a wanted order of scene objects through row edits instead of a
 * reset. Changes to items_ go through Assign(), which wraps each edit in the begin and end calls
 * Qt views depend on. Rows are watched from insertion to removal, and a row that reports its death
 * makes OnItemAliveChanged() assign the list without it.
 */
#include "bridge/SceneObjectList.h"

#include <algorithm>
#include <unordered_set>

#include "bridge/SceneObject.h"

namespace tabiji::app {

SceneObject* SceneObjectList::at(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

// `next` must not name an object twice, since a moved row is searched for only from i onwards.
// Example: A B C D to A D E B first removes C, then moves D from 2 to 1, inserts E at 2 and finds
// B already right.
void SceneObjectList::Assign(const std::vector<SceneObject*>& next) {
  if (next == items_) return;
  const int before = Count();
  const std::unordered_set<SceneObject*> keep(next.begin(), next.end());

  // Rows that go, in runs from the end so the indices ahead stay valid.
  for (int i = Count() - 1; i >= 0;) {
    if (keep.count(items_[static_cast<size_t>(i)])) {
      --i;
      continue;
    }
    int first = i;
    while (first > 0 && !keep.count(items_[static_cast<size_t>(first - 1)])) --first;
    beginRemoveRows(QModelIndex(), first, i);
    for (int k = first; k <= i; ++k) Unwatch(items_[static_cast<size_t>(k)]);
    items_.erase(items_.begin() + first, items_.begin() + i + 1);
    endRemoveRows();
    i = first - 1;
  }

  // Then, front to back, each row is already right, moved up from further down,
  // or new (runs of new rows go in at once).
  std::unordered_set<SceneObject*> present(items_.begin(), items_.end());
  // Rows before i already match `next`, and `present` holds what is in items_.
  for (size_t i = 0; i < next.size();) {
    if (i < items_.size() && items_[i] == next[i]) {
      ++i;
      continue;
    }
    if (present.count(next[i])) {
      auto from = std::find(items_.begin() + static_cast<ptrdiff_t>(i), items_.end(), next[i]);
      int src = static_cast<int>(from - items_.begin());
      // src is always greater than i here, so the row moves up, and erasing it leaves position i
      // valid for the insert.
      beginMoveRows(QModelIndex(), src, src, QModelIndex(), static_cast<int>(i));
      items_.erase(from);
      items_.insert(items_.begin() + static_cast<ptrdiff_t>(i), next[i]);
      endMoveRows();
      ++i;
      continue;
    }
    size_t end = i;
    while (end < next.size() && !present.count(next[end])) ++end;
    beginInsertRows(QModelIndex(), static_cast<int>(i), static_cast<int>(end - 1));
    items_.insert(items_.begin() + static_cast<ptrdiff_t>(i),
                  next.begin() + static_cast<ptrdiff_t>(i),
                  next.begin() + static_cast<ptrdiff_t>(end));
    endInsertRows();
    for (size_t k = i; k < end; ++k) {
      present.insert(next[k]);
      Watch(next[k]);
    }
    i = end;
  }
  // A swap that keeps the size, such as one row out and one in, sends no countChanged.
  if (Count() != before) emit countChanged();
}

void SceneObjectList::Watch(SceneObject* item) {
  connect(item, &SceneObject::aliveChanged, this, &SceneObjectList::OnItemAliveChanged,
          Qt::UniqueConnection);
}

void SceneObjectList::Unwatch(SceneObject* item) {
  disconnect(item, &SceneObject::aliveChanged, this, &SceneObjectList::OnItemAliveChanged);
}

void SceneObjectList::OnItemAliveChanged() {
  auto* item = qobject_cast<SceneObject*>(sender());
  if (item == nullptr || item->Alive()) return;
  // A copy, because Assign() compares its target with items_ while editing it.
  std::vector<SceneObject*> next = items_;
  std::erase(next, item);
  Assign(next);
}

int SceneObjectList::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children of their own.
  return parent.isValid() ? 0 : Count();
}

QVariant SceneObjectList::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, which at() answers with null.
  SceneObject* object = at(index.row());
  if (object == nullptr) return {};
  switch (role) {
    case ObjectRole:
      return QVariant::fromValue(object);
    case NameRole:
    case Qt::DisplayRole:
      return object->Name();
    default:
      return {};
  }
}

QHash<int, QByteArray> SceneObjectList::roleNames() const {
  return {{ObjectRole, "object"}, {NameRole, "name"}};
}

}  // namespace tabiji::app
