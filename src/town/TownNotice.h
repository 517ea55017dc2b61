#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ui/NortifyMgr.h"

namespace tabiji {
class Item;
}

namespace tabiji::town {

// The log channel of the town's screens.
inline constexpr const char* CHANNEL = "town";

// A toast, when the scene has the notifier.
inline void Toast(std::string text, std::shared_ptr<const Item> item = nullptr) {
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(std::move(text), std::move(item));
}

}  // namespace tabiji::town
