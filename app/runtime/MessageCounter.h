#pragma once

#include <QtGlobal>

namespace tabiji::app {

// A Qt message handler that counts warnings, criticals and fatals (QML binding
// errors and type errors arrive as warnings) and prints every message as Qt
// would. The smoke test fails the run on any count above zero.
class MessageCounter {
 public:
  static void Install();
  static int Warnings();
  static void Reset();
};

}  // namespace tabiji::app
