#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "bridge/ButtonState.h"
#include "bridge/CanvasGroupState.h"
#include "bridge/ClipEffectState.h"
#include "bridge/DropdownState.h"
#include "bridge/ImageState.h"
#include "bridge/LabelState.h"
#include "bridge/LayoutElementState.h"
#include "bridge/LayoutGroupState.h"
#include "bridge/RectTransformState.h"
#include "bridge/SceneObjectList.h"
#include "bridge/ScrollViewState.h"
#include "bridge/SliderState.h"
#include "bridge/ToggleState.h"
#include "bridge/WobbleState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tabiji::app {

class SceneBridge;

// One scene object as QML sees it: name, active flag, children and the state of
// its widget components (null where it has none of a kind; the first of a kind
// where it has several). It holds the object weakly: once the game destroys the
// object, `alive` turns false, every reader gets defaults and the bridge deletes
// this soon after. The children list is built the first time QML asks for it and
// kept in step from then on.
class SceneObject : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Scene objects come from SceneBridge")
  Q_PROPERTY(QString name READ Name NOTIFY nameChanged FINAL)
  Q_PROPERTY(bool active READ Active NOTIFY activeChanged FINAL)
  Q_PROPERTY(bool alive READ Alive NOTIFY aliveChanged FINAL)
  Q_PROPERTY(tabiji::app::SceneObjectList* children READ Children CONSTANT FINAL)
  // Kept without building the children list, so a view can wait for children.
  Q_PROPERTY(int childCount READ ChildCount NOTIFY childCountChanged FINAL)
  Q_PROPERTY(tabiji::app::RectTransformState* rect READ Rect NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::CanvasGroupState* group READ Group NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::ImageState* image READ Image NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::LabelState* label READ Label NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::ButtonState* button READ Button NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::ToggleState* toggle READ Toggle NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::SliderState* slider READ Slider NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::DropdownState* dropdown READ Dropdown NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::ScrollViewState* scrollView READ ScrollView NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::LayoutGroupState* layout READ Layout NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(
      tabiji::app::LayoutElementState* layoutElement READ LayoutElement NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::WobbleState* wobble READ Wobble NOTIFY widgetsChanged FINAL)
  Q_PROPERTY(tabiji::app::ClipEffectState* clipEffect READ ClipEffect NOTIFY widgetsChanged FINAL)

 public:
  SceneObject(SceneBridge& bridge, engine::GameObject& object, QObject* parent);
  ~SceneObject() override;

  // The object, or nullptr once it is gone.
  engine::GameObject* Object() const;
  // The object's address, for the bridge's lookup only; never dereferenced.
  const engine::GameObject* Key() const { return key_; }
  bool Alive() const { return Object() != nullptr; }
  bool Retired() const { return retired_; }
  QString Name() const { return QString::fromStdString(name_); }
  bool Active() const { return active_; }
  SceneObjectList* Children();
  int ChildCount() const { return childCount_; }
  bool HasChildList() const { return children_ != nullptr; }

  RectTransformState* Rect() const { return rect_; }
  CanvasGroupState* Group() const { return group_; }
  ImageState* Image() const { return image_; }
  LabelState* Label() const { return label_; }
  ButtonState* Button() const { return button_; }
  ToggleState* Toggle() const { return toggle_; }
  SliderState* Slider() const { return slider_; }
  DropdownState* Dropdown() const { return dropdown_; }
  ScrollViewState* ScrollView() const { return scrollView_; }
  LayoutGroupState* Layout() const { return layout_; }
  LayoutElementState* LayoutElement() const { return layoutElement_; }
  WobbleState* Wobble() const { return wobble_; }
  ClipEffectState* ClipEffect() const { return clipEffect_; }
  const std::vector<WidgetState*>& Widgets() const { return widgets_; }

  // "a/b/c" from the top, as the game names it; empty once gone.
  Q_INVOKABLE QString path() const;
  // A descendant by a path of child names ("list/row0/name"), or null.
  Q_INVOKABLE tabiji::app::SceneObject* find(const QString& path);

  // Called by the bridge once a frame: brings name, activity, widget list and
  // children in step with the object; false when the object is gone.
  bool Check();
  // The object is gone: tells QML, empties the children list and lets go of
  // the widget states.
  void Retire();

 signals:
  void nameChanged();
  void activeChanged();
  void aliveChanged();
  void widgetsChanged();
  void childCountChanged();

 private:
  void SyncWidgets(engine::GameObject& object);
  void SyncChildren(engine::GameObject& object);
  WidgetState* MakeState(engine::Widget& widget);

  SceneBridge& bridge_;
  std::weak_ptr<engine::GameObject> object_;
  engine::GameObject* raw_;  // read only after object_ proves it alive
  const engine::GameObject* key_;
  std::string name_;
  bool active_;
  int childCount_;
  bool retired_ = false;
  size_t componentCount_ = 0;
  SceneObjectList* children_ = nullptr;
  // The children as last listed, compared by identity (a weak handle's owner),
  // so a child freed and another made at the same address still reads as new.
  std::vector<std::weak_ptr<engine::GameObject>> childIds_;

  std::vector<WidgetState*> widgets_;
  RectTransformState* rect_ = nullptr;
  CanvasGroupState* group_ = nullptr;
  ImageState* image_ = nullptr;
  LabelState* label_ = nullptr;
  ButtonState* button_ = nullptr;
  ToggleState* toggle_ = nullptr;
  SliderState* slider_ = nullptr;
  DropdownState* dropdown_ = nullptr;
  ScrollViewState* scrollView_ = nullptr;
  LayoutGroupState* layout_ = nullptr;
  LayoutElementState* layoutElement_ = nullptr;
  WobbleState* wobble_ = nullptr;
  ClipEffectState* clipEffect_ = nullptr;
};

}  // namespace tabiji::app
