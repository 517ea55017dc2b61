/*
 * Reads a layout element's settings live from the engine; once it is gone, it reports taking part
 * in layout and no preferred size.
 */
#include "bridge/LayoutElementState.h"

namespace tabiji::app {

bool LayoutElementState::IgnoreLayout() const {
  auto* e = As<engine::LayoutElement>();
  return e != nullptr && e->IgnoreLayout();
}

qreal LayoutElementState::PreferredWidth() const {
  auto* e = As<engine::LayoutElement>();
  return e ? e->PreferredSize().x : -1.0;
}

qreal LayoutElementState::PreferredHeight() const {
  auto* e = As<engine::LayoutElement>();
  return e ? e->PreferredSize().y : -1.0;
}

}  // namespace tabiji::app
