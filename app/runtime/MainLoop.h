#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>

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
class MainLoop : public QObject {
  Q_OBJECT

 public:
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
