// The yardstick for bench/frontend.sh: the least a Qt Quick program of this kind
// costs, a Material window of the game's size and font with one Japanese label.
// It reports its first frame as the game does (--report-timing) and quits after
// --frames N frames, so the script can time and weigh both the same way.

#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {

constexpr char WINDOW[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: "#121212"
    Material.theme: Material.Dark
    Label {
        anchors.centerIn: parent
        text: "旅路"
    }
}
)";

// At the game's own frame rate, so --frames N lasts as long in both.
constexpr int FRAME_MS = 33;

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QGuiApplication app(argc, argv);
  bool reportTiming = false;
  int frames = -1;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--report-timing") reportTiming = true;
    if (args[i] == "--frames" && i + 1 < args.size()) frames = args[++i].toInt();
  }

  QQuickStyle::setStyle("Material");
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(14);
  QGuiApplication::setFont(font);

  QQmlApplicationEngine qml;
  qml.loadData(WINDOW);
  if (qml.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().first());
  if (window == nullptr) return 1;

  QObject::connect(
      window, &QQuickWindow::frameSwapped, &app,
      [&, first = true]() mutable {
        if (!first) return;
        first = false;
        if (reportTiming) {
          std::fprintf(stderr, "anchor: first frame after %.1f ms; at %lld ms since the epoch\n",
                       sinceStart.nsecsElapsed() / 1e6, QDateTime::currentMSecsSinceEpoch());
        }
      },
      Qt::QueuedConnection);
  if (frames > 0) QTimer::singleShot(frames * FRAME_MS, &app, &QGuiApplication::quit);
  return app.exec();
}
