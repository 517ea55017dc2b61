#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>

class QQuickWindow;

namespace engine {
class Scene;
}

namespace tabiji::app {

class SceneBridge;

// Runs the game: a timer ticks the scene at its target frame rate with the real
// time since the last frame, then the bridge syncs, which touches only the QML
// objects whose state changed, so Qt Quick redraws only then. With a frame limit
// it stops after that many frames; fast mode ticks back to back, each frame one
// target-frame-rate step long, so tests run quickly and the same every time.
//
// A frame that throws (the scene's tick, the bridge's sync or a listener of
// frameDone; a component's own hooks are caught by the scene) ends the game: the
// loop stops, logs why and quits the event loop with FAILED_STATUS. Going on
// would run a scene left halfway through a frame and could save that state; as
// it is, the action that was under way rolled its save back as the exception
// left it, so the save holds every action that finished, whole.
class MainLoop : public QObject {
  Q_OBJECT

 public:
  // The event loop's exit status after a failed frame.
  static constexpr int FAILED_STATUS = 1;

  struct Settings {
    int frames = -1;  // -1: no limit
    bool fast = false;
  };

  MainLoop(engine::Scene& scene, SceneBridge& bridge, Settings settings, QObject* parent = nullptr);

  void Start();
  void Stop();
  int64_t Frames() const { return frames_; }
  // Milliseconds between frames at the scene's current target frame rate.
  int IntervalMs() const;

  // Writes a PNG of `window` to `dir`/`name`.png; false (and a log line) on failure.
  static bool SaveScreenshot(QQuickWindow& window, const QString& dir, const QString& name);

 signals:
  void frameDone(qint64 frame);
  // The frame limit was reached.
  void finished();

 private:
  void Step();
  void RunFrame();
  void Fail(const std::string& what);
  int TargetFrameRate() const;

  engine::Scene& scene_;
  SceneBridge& bridge_;
  Settings settings_;
  QTimer timer_;
  QElapsedTimer clock_;
  int64_t frames_ = 0;
  int rate_ = 0;
};

}  // namespace tabiji::app
