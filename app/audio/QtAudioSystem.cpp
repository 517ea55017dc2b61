/*
 * Decides which clips may play and whether they can be heard, and logs each problem once. Resolve
 * takes a clip id through three checks in order, its characters, the file's presence and the
 * file's shape, and remembers the ids that pass. HasOutput keeps its first answer for the life of
 * the system. The players made here share these answers and the set of reported keys, so two
 * players with the same missing clip cause one log line.
 */
#include "audio/QtAudioSystem.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <cstdint>
#include <utility>

#include "audio/QtAudioPlayer.h"

namespace tabiji::app {
namespace {

constexpr std::string_view CHANNEL = "audio";

// Reads four bytes from `at`, the lowest first: 24 00 00 00 in hex gives 36. The caller makes sure
// that they are there.
std::uint32_t LittleEndian(const QByteArray& bytes, int at) {
  std::uint32_t value = 0;
  // Without the cast a byte of 0x80 or more could be extended as a negative number and spoil the
  // bits above it.
  for (int k = 3; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// Whether `path` is shaped like a WAV file: a RIFF WAVE header, a format chunk
// and a data chunk that ends within the file. Qt waits forever on a file cut
// short, so such a file must not reach it.
bool IsWholeWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  QByteArray head = file.read(12);
  if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
  bool format = false;
  // Each step moves on by at least the 8 bytes of a chunk's header, so the walk ends even when a
  // chunk's length is 0.
  for (qint64 at = 12; at + 8 <= size;) {
    if (!file.seek(at)) return false;
    QByteArray chunk = file.read(8);
    if (chunk.size() != 8) return false;
    // Added up in 64 bits, so a length near 4 GiB gives an end past the file instead of wrapping
    // round to a small one.
    qint64 end = at + 8 + LittleEndian(chunk, 4);
    if (chunk.startsWith("fmt ")) format = true;
    if (chunk.startsWith("data")) return format && end <= size;
    // Chunks start at even offsets: one that ends at 45 is followed by one at 46.
    at = end + (end & 1);
  }
  return false;
}

}  // namespace

std::shared_ptr<QtAudioSystem> QtAudioSystem::Create(QString soundsFolder, Output output) {
  return std::make_shared<QtAudioSystem>(std::move(soundsFolder), output);
}

QtAudioSystem::QtAudioSystem(QString soundsFolder, Output output)
    : soundsFolder_(std::move(soundsFolder)), output_(output) {}

std::shared_ptr<engine::IAudioPlayer> QtAudioSystem::CreatePlayer(const std::string& name) {
  // shared_from_this needs a shared_ptr that already owns this system, so one made on the stack
  // cannot make players.
  return std::make_shared<QtAudioPlayer>(shared_from_this(), name);
}

QString QtAudioSystem::DefaultSoundsFolder() {
  return QDir(QCoreApplication::applicationDirPath()).filePath("sounds");
}

bool QtAudioSystem::HasOutput() {
  if (hasOutput_) return *hasOutput_;
  if (output_ == Output::Silent) {
    hasOutput_ = false;
  } else if (QCoreApplication::instance() == nullptr) {
    // Qt Multimedia needs the application object; without one, stay quiet.
    hasOutput_ = false;
    ReportOnce("output", engine::LogLevel::Warning, "No Qt application: sounds are off");
  } else {
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    if (!*hasOutput_) {
      ReportOnce("output", engine::LogLevel::Warning, "No audio output found: sounds are off");
    }
  }
  return *hasOutput_;
}

std::optional<QUrl> QtAudioSystem::Resolve(const std::string& clipId) {
  // Checked before the id becomes part of a path, so no separator or dot gets as far as the file
  // system.
  if (!IsValidClipId(clipId)) {
    ReportOnce("refused:" + clipId, engine::LogLevel::Error,
               "Refused sound clip id \"" + clipId + "\"");
    return std::nullopt;
  }
  QString path = QDir(soundsFolder_).filePath(QString::fromStdString(clipId) + ".wav");
  if (readable_.contains(clipId)) return QUrl::fromLocalFile(path);
  if (!QFileInfo(path).isFile()) {
    ReportOnce("missing:" + clipId, engine::LogLevel::Error,
               "Missing sound file for \"" + clipId + "\": " + path.toStdString());
    return std::nullopt;
  }
  if (!IsWholeWav(path)) {
    ReportOnce("unreadable:" + clipId, engine::LogLevel::Error,
               "Sound file for \"" + clipId + "\" cannot be read: " + path.toStdString());
    return std::nullopt;
  }
  readable_.insert(clipId);
  return QUrl::fromLocalFile(path);
}

void QtAudioSystem::ReportOnce(const std::string& key, engine::LogLevel level,
                               std::string_view message) {
  // insert says whether the key was new. Callers put the kind of problem before the id, so that
  // one clip can have different problems logged.
  if (!reported_.insert(key).second) return;
  engine::Log::Write(level, CHANNEL, message);
}

bool QtAudioSystem::IsValidClipId(std::string_view clipId) {
  if (clipId.empty() || clipId.size() > 64) return false;
  for (char c : clipId) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace tabiji::app
