/*
 * Clears a container at once by taking each child not yet pending destruction out of its toggle
 * group, hiding it and then queueing its destruction.
 */
#include "ui/DestroyEntriesNow.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

void DestroyEntriesNow(engine::GameObject* parent) {
  if (parent == nullptr) return;
  for (const auto& child : parent->Children()) {
    if (child->IsDestroyPending()) continue;
    if (auto* toggle = child->GetComponent<engine::Toggle>()) toggle->SetGroup(nullptr);
    child->SetActive(false);
    parent->GetScene().Destroy(*child);
  }
}

}  // namespace tabiji
