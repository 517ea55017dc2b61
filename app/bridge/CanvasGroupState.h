#pragma once

#include "bridge/WidgetState.h"
#include "engine/widgets/CanvasGroup.h"

namespace tabiji::app {

// A CanvasGroup for QML: the group's own alpha and input flags. Qt Quick's
// opacity and enabled already combine down the item tree as the groups do.
class CanvasGroupState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(qreal alpha READ Alpha NOTIFY alphaChanged FINAL)
  Q_PROPERTY(bool interactable READ Interactable NOTIFY interactableChanged FINAL)
  Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts NOTIFY blocksRaycastsChanged FINAL)
  Q_PROPERTY(bool ignoreParentGroups READ IgnoreParentGroups NOTIFY ignoreParentGroupsChanged FINAL)

 public:
  CanvasGroupState(SceneBridge& bridge, engine::CanvasGroup& group, QObject* parent)
      : WidgetState(bridge, group, parent) {}

  qreal Alpha() const;
  bool Interactable() const;
  bool BlocksRaycasts() const;
  bool IgnoreParentGroups() const;

 signals:
  void alphaChanged();
  void interactableChanged();
  void blocksRaycastsChanged();
  void ignoreParentGroupsChanged();
};

}  // namespace tabiji::app
