// The desktop program: a portrait window over the game's scene.

#include <QtQml/qqmlextensionplugin.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <limits>
#include <memory>

#include "audio/LateAudioSystem.h"
#include "audio/SoundModuleLoader.h"
#include "bridge/SceneBridge.h"
#include "debug/DebugAdventure.h"
#include "debug/PracticeBattle.h"
#include "engine/AudioPlayer.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/save/SaveArchive.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Toggle.h"
#include "runtime/AppOptions.h"
#include "runtime/FontConfiguration.h"
#include "runtime/FontWarmUp.h"
#include "runtime/MainLoop.h"
#include "runtime/MessageCounter.h"
#include "runtime/PlayTour.h"
#include "runtime/QtPlatform.h"
#include "runtime/SaveOpening.h"
#include "runtime/SmokeTour.h"
#include "runtime/StartFaces.h"
#include "scene/GameScene.h"
#include "ui/ImageMgr.h"

Q_IMPORT_QML_PLUGIN(TabijiPlugin)

namespace {

using tabiji::app::AppOptions;
using tabiji::app::FontWarmUp;
using tabiji::app::MainLoop;
using tabiji::app::MessageCounter;
using tabiji::app::PlayTour;
using tabiji::app::SaveOpening;
using tabiji::app::SceneBridge;
using tabiji::app::SmokeTour;
using tabiji::app::StartFaces;

// Frames of no time the game may take to fill in its start screen before it is
// first drawn (it takes two).
constexpr int START_FRAMES = 5;

void Print(const QString& line) {
  std::fprintf(stderr, "tabiji: %s\n", qPrintable(line));
}

// Runs the event loop until `signal` of `sender` or `ms` milliseconds.
template <class Sender, class Signal>
void WaitFor(Sender* sender, Signal signal, int ms) {
  QEventLoop loop;
  QObject::connect(sender, signal, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The player's save; when it cannot be opened, the save-trouble screen asks what
// to do, until the save opens or the player quits (nullptr). A run nobody answers
// (a frame budget, an export or import) shows the screen once, for its
// screenshot, and stops.
std::shared_ptr<engine::SqliteSaveStore> OpenSave(QGuiApplication& app, const AppOptions& options) {
  SaveOpening opening(options.saveDir);
  const bool unattended =
      options.frames > 0 || !options.exportFile.isEmpty() || !options.importFile.isEmpty();
  for (;;) {
    if (auto store = opening.Open()) return store;
    Print("cannot open the save: " + opening.detail());
    app.setQuitOnLastWindowClosed(false);
    QQmlApplicationEngine qml;
    qml.setInitialProperties({{"opening", QVariant::fromValue(&opening)}});
    qml.load(QUrl("qrc:/Tabiji/SaveTrouble.qml"));
    auto* window = qml.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(qml.rootObjects().first());
    if (window == nullptr) return nullptr;
    if (unattended) {
      if (!options.screenshotDir.isEmpty()) {
        WaitFor(window, &QQuickWindow::frameSwapped, 5000);
        MainLoop::SaveScreenshot(*window, options.screenshotDir, "save-trouble");
      }
      return nullptr;
    }
    WaitFor(&opening, &SaveOpening::chosen, std::numeric_limits<int>::max());
    app.setQuitOnLastWindowClosed(true);
    if (opening.Answer() == "quit" || opening.Answer().isEmpty()) return nullptr;
    opening.CarryOut();
  }
}

// --export and --import: the whole save to or from one text file.
int Transfer(engine::SqliteSaveStore& store, const AppOptions& options) {
  try {
    if (!options.exportFile.isEmpty()) {
      engine::SaveArchive::Export(store, options.exportFile.toStdString());
      Print("the save was written to " + options.exportFile);
    } else {
      engine::SaveArchive::Import(store, options.importFile.toStdString());
      Print("the save was replaced by " + options.importFile);
    }
    return 0;
  } catch (const engine::SaveStoreError& e) {
    Print(QString("refused, the save is as it was: %1").arg(e.what()));
    return 1;
  }
}

// The window made from `component`, once its types have loaded; null, with the
// reason printed, when it cannot be made.
std::unique_ptr<QQuickWindow> MakeWindow(QQmlComponent& component) {
  // While the window's types still load on the QML thread: its text's faces.
  StartFaces::Load();
  if (component.isLoading()) WaitFor(&component, &QQmlComponent::statusChanged, 30000);
  std::unique_ptr<QObject> root(component.isReady() ? component.create() : nullptr);
  if (root == nullptr) {
    Print("the window could not be built: " + component.errorString());
    return nullptr;
  }
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  if (window == nullptr) {
    Print("Main.qml is not a window");
    return nullptr;
  }
  root.release();
  return std::unique_ptr<QQuickWindow>(window);
}

int Run(QGuiApplication& app, const AppOptions& options, const QElapsedTimer& sinceStart) {
  // The window's types load on the QML engine's own thread while the game is
  // opened and built here.
  auto qml = std::make_unique<QQmlApplicationEngine>();
  auto* mainWindow = new QQmlComponent(qml.get(), qml.get());
  mainWindow->loadUrl(QUrl("qrc:/Tabiji/Main.qml"), QQmlComponent::Asynchronous);

  std::shared_ptr<engine::SqliteSaveStore> store = OpenSave(app, options);
  if (store == nullptr) return 1;
  if (!options.exportFile.isEmpty() || !options.importFile.isEmpty()) {
    return Transfer(*store, options);
  }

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
  sceneOptions.store = store;
#ifdef NDEBUG
  sceneOptions.debugPanel = options.debugPanel;
#else
  sceneOptions.debugPanel = true;  // a debug build is a developer's
#endif
  tabiji::BuildGameScene(scene, sceneOptions);
  // The start screen as the game's Starts fill it in, drawn whole in the first
  // frame rather than over its first three.
  scene.Settle(START_FRAMES);

  // The sprite map as the image manager read it.
  SceneBridge bridge(scene, tabiji::ImageMgr::Instance()->Sprites());
  SceneBridge::SetInstance(&bridge);

  int status = 0;
  {
    std::unique_ptr<QQuickWindow> madeWindow = MakeWindow(*mainWindow);
    if (madeWindow == nullptr) return 1;
    QQuickWindow* window = madeWindow.get();

    std::unique_ptr<SmokeTour> tour;
    int frames = options.frames;
    if (options.smoke) {
      tour = std::make_unique<SmokeTour>(*window, bridge, options.screenshotDir);
      if (frames < 0) frames = static_cast<int>(tour->LastFrame()) + 1;
    }
    std::unique_ptr<PlayTour> play;
    if (!options.playTour.isEmpty() || !options.playCheck.isEmpty()) {
      const bool playing = !options.playTour.isEmpty();
      play = std::make_unique<PlayTour>(*window, bridge, options.screenshotDir,
                                        playing ? options.playTour : options.playCheck,
                                        playing ? PlayTour::Mode::Play : PlayTour::Mode::Check);
      if (frames < 0) frames = static_cast<int>(play->FrameBudget());
      // The player quits by closing the window.
      QObject::connect(play.get(), &PlayTour::finished, window, &QQuickWindow::close,
                       Qt::QueuedConnection);
    }
    MainLoop loop(scene, bridge, {frames, options.fast});
    if (play) QObject::connect(&loop, &MainLoop::frameDone, play.get(), &PlayTour::OnFrame);
    if (tour) QObject::connect(&loop, &MainLoop::frameDone, tour.get(), &SmokeTour::OnFrame);
    if (options.adventurePlace > 0) {
      QObject::connect(&loop, &MainLoop::frameDone, &app, [&options](qint64 frame) {
        if (frame == 1 && !tabiji::StartDebugAdventure(options.adventurePlace)) {
          Print(QString("no adventure at place %1").arg(options.adventurePlace));
        }
      });
    }
    if (options.battlePlace > 0) {
      // From the game's first frame on (the party exists then); a new battle
      // three seconds after each one ends, so there is always one to watch.
      QObject::connect(&loop, &MainLoop::frameDone, &app,
                       [&options, &scene, endedAt = qint64(-1)](qint64 frame) mutable {
                         auto* practice = scene.FindFirstActive<tabiji::PracticeBattle>();
                         if (practice == nullptr) return;
                         const bool first = frame == 1;
                         if (!first && !practice->result) return;
                         if (!first && endedAt < 0) endedAt = frame;
                         if (!first && frame - endedAt < 90) return;
                         endedAt = -1;
                         if (!practice->BeginAtPlace(options.battlePlace)) {
                           if (first)
                             Print(QString("no battle at place %1").arg(options.battlePlace));
                           return;
                         }
                         auto* speed = scene.Find("Canvas/BattleWatch/view/speedTgl");
                         if (first && options.battleFast && speed != nullptr) {
                           speed->GetComponent<engine::Toggle>()->SetIsOn(true);
                         }
                       });
    }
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
    if (play) {
      if (!play->Finished()) {
        Print(QString("play: stopped at frame %1, before the tour's end").arg(loop.Frames()));
        if (status == 0) status = 4;
      }
      if (!play->Failures().isEmpty()) {
        Print(QString("play: %1 check(s) failed").arg(play->Failures().size()));
        if (status == 0) status = 4;
      } else {
        Print("play: every check held; screenshots: " + play->Screenshots().join(", "));
      }
    }
  }
  // Every view goes before the scene objects it shows.
  qml.reset();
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
  const bool fontsConfigured = tabiji::app::FontConfiguration::Install();
  QGuiApplication app(argc, argv);
  FontWarmUp fonts;
  if (!fontsConfigured)
    Print("the game's font configuration was refused; drawing with the system's");

  QString error;
  std::optional<AppOptions> options = AppOptions::Parse(app.arguments(), &error);
  if (!options) {
    Print(error);
    return 2;
  }

  // Emoji in a line of text come straight from the emoji face, rather than after
  // the system's fallback list has loaded other faces to look for them. Bold text
  // is the regular face made heavier: the bold face would cost 3-4 MB of memory
  // and a face load before the first frame, and looks the same at the game's sizes.
  QFont font;
  font.setFamilies({"Noto Sans CJK JP", "Noto Color Emoji"});
  font.setPixelSize(14);
  font.setStyleName("Regular");
  QGuiApplication::setFont(font);

  int status = Run(app, *options, sinceStart);
  if (options->failOnWarnings && MessageCounter::Warnings() > 0) {
    Print(QString("%1 Qt/QML warning(s) appeared; failing").arg(MessageCounter::Warnings()));
    return status == 0 ? 3 : status;
  }
  return status;
}
