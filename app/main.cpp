// The desktop program: a portrait window over the game's scene.

#include <QtQml/qqmlextensionplugin.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>
#include <future>
#include <memory>

#include "audio/LateAudioSystem.h"
#include "audio/SoundModuleLoader.h"
#include "bridge/SceneBridge.h"
#include "engine/AudioPlayer.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/save/SaveLocation.h"
#include "engine/save/SqliteSaveStore.h"
#include "runtime/AppOptions.h"
#include "runtime/MainLoop.h"
#include "runtime/MessageCounter.h"
#include "runtime/QtPlatform.h"
#include "runtime/SmokeTour.h"
#include "save/SaveMgr.h"
#include "scene/GameScene.h"
#include "ui/ImageMgr.h"

Q_IMPORT_QML_PLUGIN(TabijiPlugin)

namespace {

using tabiji::app::AppOptions;
using tabiji::app::MainLoop;
using tabiji::app::MessageCounter;
using tabiji::app::SceneBridge;
using tabiji::app::SmokeTour;

void Print(const QString& line) {
  std::fprintf(stderr, "tabiji: %s\n", qPrintable(line));
}

int Run(QGuiApplication& app, const AppOptions& options, const QElapsedTimer& sinceStart) {
  // The save opens (on a first launch: is made and synced) on a thread of its
  // own while the scene and the window are built; the game reads it only from
  // its first frame on, and gets it just before.
  std::future<std::shared_ptr<engine::SqliteSaveStore>> opening =
      std::async(std::launch::async, [dir = options.saveDir.toStdString()] {
        std::string folder = engine::SaveLocation::ResolveFolder(dir);
        return std::make_shared<engine::SqliteSaveStore>(
            engine::SaveLocation::DatabasePath(folder));
      });
  auto openedSave = [&]() -> std::shared_ptr<engine::SqliteSaveStore> {
    try {
      return opening.get();
    } catch (const std::exception& e) {
      Print(QString("cannot open the save: %1").arg(e.what()));
      return nullptr;
    }
  };

  engine::ScopedPlatform platform(std::make_shared<tabiji::app::QtPlatform>());
  // The game's sounds, made by the build beside the program, through a back end
  // loaded after the first frame. Muted, or with a window nobody sees (offscreen
  // tests, benchmarks), it is never loaded and the sound devices are left alone;
  // the players keep their state all the same.
  const QString platformName = QGuiApplication::platformName();
  const bool heard = !options.mute && platformName != "offscreen" && platformName != "minimal";
  auto sound = std::make_shared<tabiji::app::LateAudioSystem>();
  engine::ScopedAudioSystem audio(sound);
  engine::Scene scene;
  tabiji::GameSceneOptions sceneOptions;
  tabiji::BuildGameScene(scene, sceneOptions);

  // The sprite map as the image manager read it.
  SceneBridge bridge(scene, tabiji::ImageMgr::Instance()->Sprites());
  SceneBridge::SetInstance(&bridge);

  int status = 0;
  {
    QQmlApplicationEngine qml;
    qml.load(QUrl("qrc:/Tabiji/Main.qml"));
    if (qml.rootObjects().isEmpty()) {
      Print("the window could not be built");
      return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().first());
    if (window == nullptr) {
      Print("Main.qml is not a window");
      return 1;
    }
    std::shared_ptr<engine::SqliteSaveStore> store = openedSave();
    if (store == nullptr) return 1;
    tabiji::SaveMgr::Instance()->SetStore(store);

    std::unique_ptr<SmokeTour> tour;
    int frames = options.frames;
    if (options.smoke) {
      tour = std::make_unique<SmokeTour>(*window, bridge, options.screenshotDir);
      if (frames < 0) frames = static_cast<int>(tour->LastFrame()) + 1;
    }
    MainLoop loop(scene, bridge, {frames, options.fast});
    if (tour) QObject::connect(&loop, &MainLoop::frameDone, tour.get(), &SmokeTour::OnFrame);

    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&, window, first = true]() mutable {
          if (!first) return;
          first = false;
          if (options.reportTiming) {
            Print(QString("first frame after %1 ms; at %2 ms since the epoch")
                      .arg(sinceStart.nsecsElapsed() / 1e6, 0, 'f', 1)
                      .arg(QDateTime::currentMSecsSinceEpoch()));
          }
          if (!options.screenshotDir.isEmpty()) {
            MainLoop::SaveScreenshot(*window, options.screenshotDir, "start");
          }
          if (heard) tabiji::app::LoadSoundModule(sound, &app);
        },
        Qt::QueuedConnection);
    QObject::connect(&loop, &MainLoop::finished, &app, [&, window] {
      if (!options.screenshotDir.isEmpty()) {
        MainLoop::SaveScreenshot(*window, options.screenshotDir, "final");
      }
      app.quit();
    });

    loop.Start();
    status = app.exec();
    loop.Stop();
    if (tour) {
      if (tour->LastFrame() > loop.Frames()) {
        Print(QString("smoke: stopped at frame %1, before the tour's end at %2")
                  .arg(loop.Frames())
                  .arg(tour->LastFrame()));
        if (status == 0) status = 4;
      }
      if (!tour->Failures().isEmpty()) {
        Print(QString("smoke: %1 check(s) failed").arg(tour->Failures().size()));
        if (status == 0) status = 4;
      } else {
        Print(QString("smoke: every check held; screenshots: %1")
                  .arg(tour->Screenshots().join(", ")));
      }
    }
  }
  SceneBridge::SetInstance(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  MessageCounter::Install();

  QGuiApplication::setApplicationName("tabiji");
  QGuiApplication::setApplicationDisplayName("旅路");
  QGuiApplication::setApplicationVersion("0.1");
  QGuiApplication app(argc, argv);

  QString error;
  std::optional<AppOptions> options = AppOptions::Parse(app.arguments(), &error);
  if (!options) {
    Print(error);
    return 2;
  }

  QQuickStyle::setStyle("Material");
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(14);
  QGuiApplication::setFont(font);

  int status = Run(app, *options, sinceStart);
  if (options->failOnWarnings && MessageCounter::Warnings() > 0) {
    Print(QString("%1 Qt/QML warning(s) appeared; failing").arg(MessageCounter::Warnings()));
    return status == 0 ? 3 : status;
  }
  return status;
}
