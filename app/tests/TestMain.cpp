// The app tests run inside one QGuiApplication, offscreen unless told otherwise.

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QQuickStyle>

#include "runtime/MessageCounter.h"

Q_IMPORT_QML_PLUGIN(TabijiPlugin)

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  // The program's look (Main.qml sets the same on its window).
  qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
  qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Orange");
  testing::InitGoogleTest(&argc, argv);
  tabiji::app::MessageCounter::Install();
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle("Material");
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(14);
  QGuiApplication::setFont(font);
  return RUN_ALL_TESTS();
}
