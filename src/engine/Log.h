#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// One line of the development log. `channel` names the subsystem that wrote it
// ("data", "save", ...), so a line says where it came from.
struct LogEntry {
  LogLevel level;
  std::string channel;
  std::string message;
};

// The development log. Lines go to stderr (at or above the print threshold) and
// to every live LogCapture. Never shown to the player.
class Log {
 public:
  static void Write(LogLevel level, std::string_view channel, std::string_view message);
  static void Debug(std::string_view channel, std::string_view message) {
    Write(LogLevel::Debug, channel, message);
  }
  static void Info(std::string_view channel, std::string_view message) {
    Write(LogLevel::Info, channel, message);
  }
  static void Warning(std::string_view channel, std::string_view message) {
    Write(LogLevel::Warning, channel, message);
  }
  static void Error(std::string_view channel, std::string_view message) {
    Write(LogLevel::Error, channel, message);
  }

  // Lines below this level are not printed (they still reach captures).
  static void SetPrintLevel(LogLevel level);
  static LogLevel PrintLevel();
};

// Records every log line written while it is alive, for tests. Captures nest;
// each sees every line. While any capture is alive, printing is suppressed
// unless `alsoPrint` is set.
class LogCapture {
 public:
  explicit LogCapture(bool alsoPrint = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Lines whose message contains `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  int CountAtLeast(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  bool alsoPrint_;
};

}  // namespace engine
