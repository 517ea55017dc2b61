#include "engine/widgets/Widget.h"

#include "engine/Scene.h"
#include "engine/widgets/WidgetChanges.h"

namespace engine {

Widget::Widget() : alive_(std::make_shared<bool>(true)) {}

Widget::~Widget() {
  *alive_ = false;
  if (changeHook_.list != nullptr) changeHook_.list->Unlink(*this);
}

void Widget::SetEnabled(bool enabled) {
  if (this->IsEnabled() == enabled) return;
  Component::SetEnabled(enabled);
  MarkChanged();
}

void Widget::MarkChanged() {
  ++version_;
  // A standalone widget (unit tests) or one already destroyed has no journal.
  if (!HasGameObject() || IsDestroyed()) return;
  GetGameObject().GetScene().System<WidgetChanges>().changes_.Record(*this);
}

}  // namespace engine
