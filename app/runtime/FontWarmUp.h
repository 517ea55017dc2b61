#pragma once

#include <thread>

namespace tabiji::app {

// Reads the system's font configuration and fills Qt's font database on a thread
// of its own, while the main thread opens the save and builds the scene: it is
// the largest single cost of the first text the window lays out, and nothing
// before the window needs a font. The database is shared and guarded by Qt; a
// text laid out before the warm-up is done waits for it or fills it itself.
// Joins on destruction. Needs the QGuiApplication.
class FontWarmUp {
 public:
  FontWarmUp();

 private:
  std::jthread thread_;
};

}  // namespace tabiji::app
