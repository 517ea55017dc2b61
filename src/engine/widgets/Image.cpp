/*
 * Limits the fill amount, turning NaN away first because std::clamp would return it unchanged.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) return;
  Assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

}  // namespace engine
