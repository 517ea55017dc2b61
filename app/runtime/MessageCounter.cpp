/*
 * Counts Qt's warnings and worse in an atomic, as messages can come from any thread, and passes
 * messages on to the handler installed before.
 */
#include "runtime/MessageCounter.h"

#include <QString>
#include <atomic>

namespace tabiji::app {
namespace {

std::atomic<int> warnings{0};
QtMessageHandler previous = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) ++warnings;
  if (previous != nullptr) previous(type, context, message);
}

}  // namespace

void MessageCounter::Install() {
  QtMessageHandler old = qInstallMessageHandler(Handle);
  // A repeated Install gets Handle itself back; storing that would make Handle call itself without
  // end.
  if (old != Handle) previous = old;
}

int MessageCounter::Warnings() {
  return warnings.load();
}

void MessageCounter::Reset() {
  warnings = 0;
}

}  // namespace tabiji::app
