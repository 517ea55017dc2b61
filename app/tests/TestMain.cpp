// The app tests run inside one QGuiApplication, offscreen unless told otherwise.

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>

#include "runtime/MessageCounter.h"

// The QML module is linked statically, and without this its types would not be registered.
Q_IMPORT_QML_PLUGIN(TabijiPlugin)

int main(int argc, char** argv) {
  // Qt reads these when the application and its first window are made, so they must be set before
  // both; a value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  testing::InitGoogleTest(&argc, argv);
  tabiji::app::MessageCounter::Install();
  QGuiApplication app(argc, argv);
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(14);
  QGuiApplication::setFont(font);
  return RUN_ALL_TESTS();
}
