/*
 * Checks that QtPlatform passes just http and https addresses that name a host to its opener,
 * logging the ones it refuses, and that Quit() ends a running event loop with code 0. A recording
 * lambda takes the place of the browser.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "engine/Log.h"
#include "runtime/QtPlatform.h"

namespace tabiji::app {
namespace {

TEST(QtPlatformTest, OpensWebAddressesOnly) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/tabiji", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"steam://run/1", false},
      {"https://", false},
      {"", false},
      {"not a url at all", false},
  };
  for (const Case& c : cases) {
    std::vector<QUrl> opened;
    QtPlatform platform([&](const QUrl& url) {
      opened.push_back(url);
      return true;
    });
    engine::LogCapture log;
    platform.OpenURL(c.url);
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Contains("Not opening a non-web address"), !c.opened) << c.url;
  }
}

TEST(QtPlatformTest, QuitEndsTheEventLoopOnceTheFrameIsOver) {
  QtPlatform platform([](const QUrl&) { return true; });
  bool frameFinished = false;
  QTimer::singleShot(0, [&] {
    platform.Quit();
    frameFinished = true;  // the rest of the frame that asked still runs
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Without this a Quit() that did nothing would leave exec() blocked for good; after 5 seconds
  // the loop ends with 42 instead, and the check for 0 fails.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(42); });
  watchdog.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(frameFinished);
}

}  // namespace
}  // namespace tabiji::app
