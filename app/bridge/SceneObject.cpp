/*
 * Mirrors one game object for QML by comparing cached values with the live object and signalling
 * the differences. Check() is the recurring entry: it runs SyncWidgets() when the component count
 * moved and SyncChildren() once a children list exists. The first turns components into widget
 * states through STATE_MAKERS, the second turns child objects into SceneObjects through the
 * bridge. Retire() ends the mirroring and may run only once, which the destructor relies on to
 * know whether the bridge still has to forget the states.
 */
#include "bridge/SceneObject.h"

#include "bridge/SceneBridge.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace tabiji::app {
namespace {

bool SameObject(const std::weak_ptr<engine::GameObject>& a,
                const std::shared_ptr<engine::GameObject>& b) {
  // Compares the shared ownership, not the address, so it also works when `a` has expired.
  return !a.owner_before(b) && !b.owner_before(a);
}

// The first state of type T among `states`.
template <class T>
T* First(const std::vector<WidgetState*>& states) {
  for (WidgetState* s : states) {
    if (auto* t = qobject_cast<T*>(s)) return t;
  }
  return nullptr;
}

// A `State` for `widget` when it is a `Widget`, else nullptr.
template <class Widget, class State>
WidgetState* MakeStateIf(SceneBridge& bridge, engine::Widget& widget, QObject* parent) {
  // The cast also accepts subclasses of Widget, which is why the order of STATE_MAKERS matters.
  auto* w = dynamic_cast<Widget*>(&widget);
  return w != nullptr ? new State(bridge, *w, parent) : nullptr;
}

using StateMaker = WidgetState* (*)(SceneBridge&, engine::Widget&, QObject*);
// Most derived types first: a Button is a Selectable is a Widget.
constexpr StateMaker STATE_MAKERS[] = {
    &MakeStateIf<engine::Button, ButtonState>,
    &MakeStateIf<engine::Toggle, ToggleState>,
    &MakeStateIf<engine::Slider, SliderState>,
    &MakeStateIf<engine::Dropdown, DropdownState>,
    &MakeStateIf<engine::RectTransform, RectTransformState>,
    &MakeStateIf<engine::CanvasGroup, CanvasGroupState>,
    &MakeStateIf<engine::Image, ImageState>,
    &MakeStateIf<engine::Label, LabelState>,
    &MakeStateIf<engine::ScrollView, ScrollViewState>,
    &MakeStateIf<engine::LayoutGroup, LayoutGroupState>,
    &MakeStateIf<engine::LayoutElement, LayoutElementState>,
    &MakeStateIf<engine::Wobble, WobbleState>,
    &MakeStateIf<engine::ClipEffect, ClipEffectState>,
};

}  // namespace

SceneObject::SceneObject(SceneBridge& bridge, engine::GameObject& object, QObject* parent)
    : QObject(parent),
      bridge_(bridge),
      object_(object.weak_from_this()),
      raw_(&object),
      key_(&object),
      name_(object.Name()),
      active_(object.ActiveSelf()),
      childCount_(object.ChildCount()) {
  // Nobody can be connected yet, so a widgetsChanged from here goes unheard.
  SyncWidgets(object);
}

SceneObject::~SceneObject() {
  // Quietly: nothing should react to an object that is being deleted.
  if (retired_) return;
  retired_ = true;
  // The states still exist here: they are made with this as parent, and QObject deletes children
  // only after this body.
  for (WidgetState* state : widgets_) bridge_.ForgetWidget(*state);
}

engine::GameObject* SceneObject::Object() const {
  // The pointer carries no ownership, so a caller must not keep it past the current use.
  return object_.expired() ? nullptr : raw_;
}

SceneObjectList* SceneObject::Children() {
  if (children_ == nullptr) {
    children_ = new SceneObjectList(this);
    // Needs children_ set first, since SyncChildren() writes through it. For a gone object the
    // list stays empty rather than null.
    if (auto* object = Object()) SyncChildren(*object);
  }
  return children_;
}

QString SceneObject::path() const {
  auto* object = Object();
  return object ? QString::fromStdString(object->Path()) : QString();
}

SceneObject* SceneObject::find(const QString& path) {
  auto* object = Object();
  // Wrap() bridges the found object if it was not yet, so a lookup can grow the set of bridged
  // objects.
  return object ? bridge_.Wrap(object->Find(path.toStdString())) : nullptr;
}

bool SceneObject::Check() {
  // The lock holds the object until Check() returns, so a slot run by one of these signals cannot
  // free it halfway. Caches are updated before each signal, so slots read the new value.
  auto object = object_.lock();
  if (!object) return false;
  if (object->Name() != name_) {
    name_ = object->Name();
    emit nameChanged();
  }
  if (object->ActiveSelf() != active_) {
    active_ = object->ActiveSelf();
    emit activeChanged();
  }
  // A count going from 3 to 4 triggers a rescan, which records the new count itself.
  if (object->Components().size() != componentCount_) SyncWidgets(*object);
  // Before the count signal, so a view waiting for childCountChanged finds an opened list already
  // filled.
  if (children_ != nullptr) SyncChildren(*object);
  if (object->ChildCount() != childCount_) {
    childCount_ = object->ChildCount();
    emit childCountChanged();
  }
  return true;
}

void SceneObject::Retire() {
  if (retired_) return;
  retired_ = true;
  // Must precede aliveChanged: SceneObjectList::OnItemAliveChanged() ignores an item whose Alive()
  // is still true, and would keep the row.
  object_.reset();
  // First, so that views let go of this object's lists before they empty.
  emit aliveChanged();
  if (children_ != nullptr) children_->Assign({});
  childIds_.clear();
  // A view that still shows the object for a moment draws nothing.
  if (active_) {
    active_ = false;
    emit activeChanged();
  }
  if (childCount_ != 0) {
    childCount_ = 0;
    emit childCountChanged();
  }
  // The states stay in widgets_ and in the typed pointers, so QML never reads a dangling one while
  // this object lives on.
  for (WidgetState* state : widgets_) {
    bridge_.ForgetWidget(*state);
    state->Retire();
  }
}

// Requires children_ to be set. With A, B listed and A, C now present, the sizes match but the
// loop stops at index 1; C is then wrapped and Assign() swaps only that row.
void SceneObject::SyncChildren(engine::GameObject& object) {
  const auto& children = object.Children();
  bool same = children.size() == childIds_.size();
  for (size_t i = 0; same && i < children.size(); ++i) {
    same = SameObject(childIds_[i], children[i]);
  }
  if (same) return;
  // Stored as weak handles, so remembering the children does not keep them alive.
  childIds_.assign(children.begin(), children.end());
  std::vector<SceneObject*> next;
  next.reserve(children.size());
  for (const auto& child : children) next.push_back(bridge_.Wrap(child.get()));
  children_->Assign(next);
}

WidgetState* SceneObject::MakeState(engine::Widget& widget) {
  for (const StateMaker make : STATE_MAKERS) {
    if (WidgetState* state = make(bridge_, widget, this)) return state;
  }
  // Toggle groups and widgets of the game's own have nothing to draw.
  return nullptr;
}

// Reuses the state of a widget that is still there, so QML keeps its bindings. From rect and image
// to rect and label: rect's state is kept, label gets a new one, image's is left in `old` and
// retired, and widgetsChanged goes out once.
void SceneObject::SyncWidgets(engine::GameObject& object) {
  componentCount_ = object.Components().size();
  std::vector<WidgetState*> next;
  std::vector<WidgetState*> old = widgets_;
  for (const auto& component : object.Components()) {
    // Still included in componentCount_, so its later removal from the list changes the count and
    // causes another scan.
    if (component->IsDestroyed()) continue;
    auto* widget = dynamic_cast<engine::Widget*>(component.get());
    if (widget == nullptr) continue;
    WidgetState* state = nullptr;
    for (auto& o : old) {
      if (o != nullptr && o->Widget() == widget) {
        state = o;
        o = nullptr;  // kept
        break;
      }
    }
    if (state == nullptr) {
      state = MakeState(*widget);
      if (state == nullptr) continue;
      state->Snapshot();
      bridge_.RememberWidget(*widget, *state);
    }
    next.push_back(state);
  }
  // What remains in `old` has lost its widget. Deletion waits for the event loop because the typed
  // pointers below still name these states until they are reassigned, and QML rereads them only on
  // widgetsChanged.
  for (WidgetState* gone : old) {
    if (gone == nullptr) continue;
    bridge_.ForgetWidget(*gone);
    gone->Retire();
    gone->deleteLater();
  }
  widgets_ = std::move(next);

  auto* rect = First<RectTransformState>(widgets_);
  auto* group = First<CanvasGroupState>(widgets_);
  auto* image = First<ImageState>(widgets_);
  auto* label = First<LabelState>(widgets_);
  auto* button = First<ButtonState>(widgets_);
  auto* toggle = First<ToggleState>(widgets_);
  auto* slider = First<SliderState>(widgets_);
  auto* dropdown = First<DropdownState>(widgets_);
  auto* scrollView = First<ScrollViewState>(widgets_);
  auto* layout = First<LayoutGroupState>(widgets_);
  auto* layoutElement = First<LayoutElementState>(widgets_);
  auto* wobble = First<WobbleState>(widgets_);
  auto* clipEffect = First<ClipEffectState>(widgets_);
  // Only the first state of each kind counts: adding a second Image changes widgets_ but raises no
  // signal. The signal follows the assignments so that slots see one consistent set.
  bool changed = rect != rect_ || group != group_ || image != image_ || label != label_ ||
                 button != button_ || toggle != toggle_ || slider != slider_ ||
                 dropdown != dropdown_ || scrollView != scrollView_ || layout != layout_ ||
                 layoutElement != layoutElement_ || wobble != wobble_ || clipEffect != clipEffect_;
  rect_ = rect;
  group_ = group;
  image_ = image;
  label_ = label;
  button_ = button;
  toggle_ = toggle;
  slider_ = slider;
  dropdown_ = dropdown;
  scrollView_ = scrollView;
  layout_ = layout;
  layoutElement_ = layoutElement;
  wobble_ = wobble;
  clipEffect_ = clipEffect;
  if (changed) emit widgetsChanged();
}

}  // namespace tabiji::app
