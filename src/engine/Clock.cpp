#include "engine/Clock.h"

#include <utility>

namespace engine {}  // namespace engine
