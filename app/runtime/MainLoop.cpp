/*
 * Runs the game's frames from a timer: each timeout ticks the scene once, syncs the bridge and
 * then announces the frame. Start sets the rate and the clock that RunFrame reads, so it has to
 * come first. Step stands between the timer and RunFrame so that no exception reaches Qt's event
 * loop.
 */
#include "runtime/MainLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <exception>

#include "bridge/SceneBridge.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tabiji::app {
namespace {

// When the scene names no rate of its own (0 or less), tick as the game does.
constexpr int DEFAULT_FRAME_RATE = 30;

}  // namespace

MainLoop::MainLoop(engine::Scene& scene, SceneBridge& bridge, Settings settings, QObject* parent)
    : QObject(parent), scene_(scene), bridge_(bridge), settings_(settings) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &MainLoop::Step);
}

int MainLoop::TargetFrameRate() const {
  int rate = scene_.GetTime().targetFrameRate;
  return rate > 0 ? rate : DEFAULT_FRAME_RATE;
}

int MainLoop::IntervalMs() const {
  // 30 frames a second gives 33 ms (33.3 rounded). The floor of 1 matters above 2000 frames a
  // second, where the result would round to 0.
  return qMax(1, qRound(1000.0 / TargetFrameRate()));
}

void MainLoop::Start() {
  rate_ = TargetFrameRate();
  timer_.start(settings_.fast ? 0 : IntervalMs());
  clock_.start();
}

void MainLoop::Stop() {
  timer_.stop();
}

void MainLoop::Step() {
  try {
    RunFrame();
  } catch (const std::exception& e) {
    Fail(e.what());
  } catch (...) {
    Fail("an unknown error");
  }
}

void MainLoop::Fail(const std::string& what) {
  Stop();
  engine::Log::Error("app", "Frame " + std::to_string(frames_) + " failed: " + what +
                                ". The game stops; its save holds every action that finished.");
  QCoreApplication::exit(FAILED_STATUS);
}

void MainLoop::RunFrame() {
  ++frames_;
  float dt = settings_.fast ? 1.0f / static_cast<float>(rate_)
                            : static_cast<float>(clock_.nsecsElapsed() * 1e-9);
  // Restarted before the tick, so the time the tick takes counts towards the next frame's step.
  clock_.restart();
  scene_.Tick(dt);
  bridge_.Sync();
  emit frameDone(frames_);

  // The game sets its rate while it starts; follow it.
  if (TargetFrameRate() != rate_) {
    rate_ = TargetFrameRate();
    if (!settings_.fast) timer_.setInterval(IntervalMs());
  }
  // Tested after frameDone, so listeners get the last frame before finished() comes.
  if (settings_.frames > 0 && frames_ >= settings_.frames) {
    Stop();
    emit finished();
  }
}

bool MainLoop::SaveScreenshot(QQuickWindow& window, const QString& dir, const QString& name) {
  if (!QDir().mkpath(dir)) {
    engine::Log::Error("app", "Cannot create the screenshot folder " + dir.toStdString());
    return false;
  }
  QImage image = window.grabWindow();
  QString path = QDir(dir).filePath(name + ".png");
  if (image.isNull() || !image.save(path)) {
    engine::Log::Error("app", "Cannot write the screenshot " + path.toStdString());
    return false;
  }
  return true;
}

}  // namespace tabiji::app
