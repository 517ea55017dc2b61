/*
 * Each getter asks As() for the group and, when that gives null, answers as if there were no
 * group: fully opaque, taking input and still under its parent groups.
 */
#include "bridge/CanvasGroupState.h"

namespace tabiji::app {

qreal CanvasGroupState::Alpha() const {
  auto* g = As<engine::CanvasGroup>();
  return g ? g->Alpha() : 1.0;
}

bool CanvasGroupState::Interactable() const {
  auto* g = As<engine::CanvasGroup>();
  return g == nullptr || g->Interactable();
}

bool CanvasGroupState::BlocksRaycasts() const {
  auto* g = As<engine::CanvasGroup>();
  return g == nullptr || g->BlocksRaycasts();
}

bool CanvasGroupState::IgnoreParentGroups() const {
  auto* g = As<engine::CanvasGroup>();
  return g != nullptr && g->IgnoreParentGroups();
}

}  // namespace tabiji::app
