#pragma once

#include <QString>
#include <thread>

namespace tabiji::app {

// Reads the font configuration and fills Qt's font database on a thread
// of its own, while the main thread opens the save and builds the scene: it is
// the largest single cost of the first text the window lays out, and nothing
// before the window needs a font. The database is shared and guarded by Qt; a
// text laid out before the warm-up is done waits for it or fills it itself.
// Needs the QGuiApplication.
class FontWarmUp {
 public:
  // `gameFace`, when not empty, is registered first (GameFace::Register), so the
  // database is filled once with it rather than filled and then filled again; a
  // face that cannot be registered is logged. Joins on destruction.
  explicit FontWarmUp(const QString& gameFace = {});

 private:
  std::jthread thread_;
};

}  // namespace tabiji::app
