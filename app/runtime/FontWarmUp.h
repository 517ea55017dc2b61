#pragma once

#include <QString>
#include <thread>

namespace tabiji::app {

// Reads the system's font configuration and fills Qt's font database on a thread
// of its own, while the main thread opens the save and builds the scene: it is
// the largest single cost of the first text the window lays out, and nothing
// before the window needs a font. The database is shared and guarded by Qt; a
// text laid out before the warm-up is done waits for it or fills it itself.
// Needs the QGuiApplication.
class FontWarmUp {
 public:
  // `gameFace`, when not empty, is registered first (GameFace::Register), so the
  // database is filled once with it rather than filled and then filled again.
  explicit FontWarmUp(const QString& gameFace = {});
  // Joins; a face that could not be registered is logged here, on the thread
  // that owns the warm-up (the log is not for other threads).
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  QString refusedFace_;
  std::jthread thread_;
};

}  // namespace tabiji::app
