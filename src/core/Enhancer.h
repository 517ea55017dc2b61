#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace tabiji {

// Small helpers every subsystem draws on: random picks, delayed calls, the
// damage-number pop-up, and text formatting.
struct Enhancer {
  static inline const std::string COLOR_EQUIP_MAGIC = "#00ffffa0";

  // A uniformly chosen element, in the collection's enumeration order. An empty
  // collection (a caller's mistake) logs and gives a default value instead of
  // reading past the end.
  template <class Collection>
  static auto PickOne(const Collection& source) -> std::decay_t<decltype(*std::begin(source))> {
    auto count = static_cast<int32_t>(std::distance(std::begin(source), std::end(source)));
    if (count == 0) {
      engine::Log::Error("core", "PickOne of an empty collection");
      return {};
    }
    auto it = std::begin(source);
    std::advance(it, engine::Random::Range(0, count));
    return *it;
  }

  // An index chosen with probability proportional to its weight; -1 when none.
  static int32_t GetIndexByWeightTable(const std::vector<int32_t>& weightTable);

  // A routine that, started on a component, calls `action` after `waitTime`
  // seconds of game time, unless the component's object is deactivated or
  // destroyed first. `component` is carried for the caller's symmetry only.
  static engine::Routine DelayMethod(engine::Component* component, float waitTime,
                                     std::function<void()> action);
  template <class F, class... Args>
  requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) static engine::Routine
      DelayMethod(engine::Component* component, float waitTime, F action, Args... args) {
    return DelayMethod(component, waitTime,
                       std::function<void()>([action = std::move(action),
                                              stored = std::make_tuple(std::move(args)...)] {
                         std::apply(action, stored);
                       }));
  }

  // The pop-up motion of a damage number: a relative Y move, a small random X
  // move and a scale shake, together over `time` seconds.
  static void PopupMove(engine::GameObject& g, float move, float time);

  // "{0:#,##0}": group separators, no decimals (fractions round half away from zero).
  template <class I>
  requires std::is_integral_v<I>
  static std::string WithComma(I self) { return WithCommaInteger(static_cast<int64_t>(self)); }
  static std::string WithComma(double self);
  static std::string WithColor(const std::string& self, const std::string& color);

  static std::string WithCommaInteger(int64_t self);

  // A deep copy. Our records copy by value, so this is their copy constructor.
  template <class T>
  static T DeepCopy(const T& target) {
    return T(target);
  }
};

}  // namespace tabiji
