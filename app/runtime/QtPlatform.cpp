/*
 * Turns the game's requests for a web page or a quit into Qt calls. An address is parsed, checked
 * by Openable() and then handed to opener_; a refusal or a failed opening ends as a logged
 * warning.
 */
#include "runtime/QtPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>

#include "engine/Log.h"

namespace tabiji::app {

QtPlatform::QtPlatform(Opener opener) : opener_(std::move(opener)) {
  if (!opener_) opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool QtPlatform::Openable(const QUrl& url) {
  return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
         !url.host().isEmpty();
}

void QtPlatform::OpenURL(const std::string& url) {
  // StrictMode makes a malformed address invalid instead of repairing it, so Openable() turns it
  // down.
  QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  if (!Openable(parsed)) {
    engine::Log::Warning("app", "Not opening a non-web address: " + url);
    return;
  }
  if (!opener_(parsed)) engine::Log::Warning("app", "Could not open " + url);
}

void QtPlatform::Quit() {
  // Queued: the frame that asked runs to its end first.
  if (auto* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
  }
}

}  // namespace tabiji::app
