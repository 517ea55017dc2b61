/*
 * Gives QML a live view of an engine scroll view: getters ask the widget on each call and return
 * defaults when there is none, and scroll() sends the player's position back through Act().
 */
#include "bridge/ScrollViewState.h"

#include "bridge/Convert.h"
#include "bridge/SceneBridge.h"

namespace tabiji::app {

ScrollViewState::ScrollViewState(SceneBridge& bridge, engine::ScrollView& view, QObject* parent)
    : WidgetState(bridge, view, parent) {
  // Does nothing until QML has asked for the list.
  connect(this, &WidgetState::changed, this, &ScrollViewState::UpdateContentList);
}

SceneObjectList* ScrollViewState::ContentList() {
  if (contentList_ == nullptr) {
    // Stored before filling, as UpdateContentList() returns early while it is null.
    contentList_ = new SceneObjectList(this);
    UpdateContentList();
  }
  return contentList_;
}

void ScrollViewState::UpdateContentList() {
  if (contentList_ == nullptr) return;
  SceneObject* content = Content();
  // One row or none; unchanged content leaves the model untouched.
  contentList_->Assign(content ? std::vector<SceneObject*>{content} : std::vector<SceneObject*>{});
}

SceneObject* ScrollViewState::Content() const {
  auto* v = As<engine::ScrollView>();
  return v ? Bridge().Wrap(v->Content()) : nullptr;
}

QPointF ScrollViewState::NormalizedPosition() const {
  auto* v = As<engine::ScrollView>();
  // The default is the left end and the top.
  return v ? ToQPoint(v->NormalizedPosition()) : QPointF(0, 1);
}

bool ScrollViewState::Horizontal() const {
  auto* v = As<engine::ScrollView>();
  return v != nullptr && v->Horizontal();
}

bool ScrollViewState::Vertical() const {
  auto* v = As<engine::ScrollView>();
  return v != nullptr && v->Vertical();
}

void ScrollViewState::scroll(qreal x, qreal y) {
  Act("Scroll", [this, x, y] {
    As<engine::ScrollView>()->Scroll({static_cast<float>(x), static_cast<float>(y)});
  });
}

}  // namespace tabiji::app
