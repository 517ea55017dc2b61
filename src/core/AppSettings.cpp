/*
 * Keeps one settings object, built on first call, for all callers.
 */
#include "core/AppSettings.h"

namespace tabiji {

AppSettings& AppSettings::Current() {
  static AppSettings settings;
  return settings;
}

}  // namespace tabiji
