/*
 * Makes weighted random picks, runs a callback after a wait, plays a pop-up motion and formats
 * numbers and coloured text. The functions keep no state of their own.
 */
#include "core/Enhancer.h"

#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji {

int32_t Enhancer::GetIndexByWeightTable(const std::vector<int32_t>& weightTable) {
  int64_t sum = 0;
  for (int32_t w : weightTable) sum += w;
  // The draw's upper bound is sum + 1, exclusive; keep it within 32 bits.
  int32_t upper = static_cast<int32_t>(std::clamp<int64_t>(sum + 1, INT32_MIN, INT32_MAX));
  int64_t a = engine::Random::Range(1, upper);
  // Each weight takes its share off the draw until one covers the rest. For {2, 0, 3} the draw is
  // 1 to 5: 1 and 2 give index 0, 3 to 5 give index 2, and a weight of 0 is never picked.
  for (size_t i = 0; i < weightTable.size(); ++i) {
    if (weightTable[i] >= a) return static_cast<int32_t>(i);
    a -= weightTable[i];
  }
  return -1;
}

engine::Routine Enhancer::DelayMethod(engine::Component* /*component*/, float waitTime,
                                      std::function<void()> action) {
  co_await engine::WaitForSeconds{waitTime};
  if (action) action();
}

void Enhancer::PopupMove(engine::GameObject& g, float move, float time) {
  auto* rect = g.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    engine::Log::Error("core", "PopupMove needs a rect transform on " + g.Path());
    return;
  }
  engine::DOLocalMoveY(*rect, move, time).SetRelative();
  engine::DOLocalMoveX(*rect, engine::Random::Range(-10.0f, 10.0f), time).SetRelative();
  engine::DOShakeScale(*rect, time, 3.0f, 10, 90.0f, true);
}

std::string Enhancer::WithCommaInteger(int64_t self) {
  bool negative = self < 0;
  // Work on the unsigned magnitude so the most negative value does not overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(self) : static_cast<uint64_t>(self);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 and 3
    // left, giving 1,234,567. The i > 0 test stops 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string Enhancer::WithComma(double self) {
  if (!std::isfinite(self)) return std::isnan(self) ? "NaN" : (self > 0 ? "∞" : "-∞");
  double rounded = std::round(self);
  // The limit lies just under the 64-bit maximum, beyond which the cast is undefined; larger
  // values come out ungrouped.
  if (rounded >= 9.2e18 || rounded <= -9.2e18) return std::to_string(rounded);
  return WithCommaInteger(static_cast<int64_t>(rounded));
}

std::string Enhancer::WithColor(const std::string& self, const std::string& color) {
  return "<color=" + color + ">" + self + "</color>";
}

}  // namespace tabiji
