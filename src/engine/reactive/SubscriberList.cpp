/*
 * Logs a subscriber's exception text, so the template header needs no logging include.
 */
#include "engine/reactive/SubscriberList.h"

#include <string>

#include "engine/Log.h"

namespace engine::reactive_detail {

void ReportSubscriberFailure(const char* what) {
  Log::Error("engine", std::string("subscriber failed: ") + what);
}

}  // namespace engine::reactive_detail
