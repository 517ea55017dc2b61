#pragma once

#include <cstdint>

namespace tabiji {

// Development: starts an adventure of the current party at the place with
// `placeId`, difficulty 1 and the base length, from now, and saves it, as the
// place screen's start does. False (and a log line) when there is no such place
// or an adventure is running (or saved, to be resumed) already.
bool StartDebugAdventure(int32_t placeId);

}  // namespace tabiji
