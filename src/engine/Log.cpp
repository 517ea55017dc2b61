/*
 * Sends each line to the registered captures and, if its level passes the threshold, to stderr. A
 * LogCapture adds itself to the shared list when built and leaves it when destroyed. One mutex
 * guards that list and the whole of Write, so lines from different threads do not mix.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

LogLevel g_printLevel = LogLevel::Info;
// Lines may come from the program's helper threads (the save opened early).
std::mutex g_writing;

// Built on first use, so a line or capture from another file's static initialiser finds the list
// ready.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
  const std::lock_guard<std::mutex> lock(g_writing);
  bool print = level >= g_printLevel;
  auto& captures = Captures();
  if (!captures.empty()) {
    // One capture with alsoPrint_ set is enough to bring printing back, even if others alive have
    // it unset; the level threshold still applies.
    print = print && std::any_of(captures.begin(), captures.end(),
                                 [](const LogCapture* c) { return c->alsoPrint_; });
    for (LogCapture* capture : captures) {
      capture->entries_.push_back({level, std::string(channel), std::string(message)});
    }
  }
  if (print) {
    // A string_view need not end in a null byte, so the precision passes each length.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()),
                 channel.data(), static_cast<int>(message.size()), message.data());
  }
}

void Log::SetPrintLevel(LogLevel level) {
  g_printLevel = level;
}
LogLevel Log::PrintLevel() {
  return g_printLevel;
}

LogCapture::LogCapture(bool alsoPrint) : alsoPrint_(alsoPrint) {
  const std::lock_guard<std::mutex> lock(g_writing);
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard<std::mutex> lock(g_writing);
  auto& captures = Captures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// Case matters, and an empty text counts every entry.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.message.find(text) != std::string::npos;
  }));
}

int LogCapture::CountAtLeast(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level >= level; }));
}

}  // namespace engine
