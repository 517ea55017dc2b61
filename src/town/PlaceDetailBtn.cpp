/*
 * Binds a menu button to an unlock, keeping its address, so the unlock must outlive it.
 */
#include "town/PlaceDetailBtn.h"

#include "engine/widgets/Label.h"

namespace tabiji {

void PlaceDetailBtn::Init(const PlaceUnlock& unlock) {
  placeUnlock = &unlock;
  kind = unlock.kind;
  if (engine::Label* label = title.Get()) label->SetText(std::string(unlock.title));
}

}  // namespace tabiji
